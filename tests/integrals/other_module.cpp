// A module that the program's loader can load but that offers something other than the graph
// window, as a module of another program or release would.
#include <QObject>
#include <QtPlugin>

class OtherModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.quantera.QuanteraPlus.OtherModule/1")
};

#include "other_module.moc"
