#pragma once

#include "services/data_box.hpp"
#include "shell/app_context.hpp"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quantera {

// A bare window holding the data box and its menu items, as a data-file window holds them,
// and a button to take the focus away from the box.
class DataBoxHost : public QMainWindow {
public:
    explicit DataBoxHost(AppContext& context) {
        auto* central = new QWidget(this);
        data =
            new DataBox(context.platform(), context.state().files, QStringLiteral("Data"), central);
        button = new QPushButton(QStringLiteral("Other"), central);
        auto* column = new QVBoxLayout(central);
        column->addWidget(data);
        column->addWidget(button);
        setCentralWidget(central);
        buildMenuBar(menuBar(),
                     {menu(QStringLiteral("&File"), {data->openItem(), data->importItem(),
                                                     data->saveItem(), data->clearItem()}),
                      data->editMenu()});
    }

    DataBox* data;
    QPushButton* button;
};

} // namespace quantera
