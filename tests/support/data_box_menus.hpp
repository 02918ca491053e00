#pragma once
// The menu items with keys that the data box gives the window holding it: the data box's own
// test and the tests of both data windows hold each to this one table.

#include <QList>
#include <QString>
#include <QStringList>

namespace quantera {

struct DataBoxMenuKey {
    const char* tag;
    QStringList item;
    QString shortcut;
};

inline QList<DataBoxMenuKey> dataBoxMenuKeys() {
    return {{"open", {"&File", "&Open"}, "Ctrl+O"},
            {"save", {"&File", "&Save"}, "Ctrl+S"},
            {"cut", {"&Edit", "&Cut"}, "Ctrl+X"},
            {"copy", {"&Edit", "C&opy"}, "Ctrl+C"},
            {"paste", {"&Edit", "&Paste"}, "Ctrl+V"},
            {"del", {"&Edit", "&Del"}, "Del"},
            {"import", {"&File", "&Import Data..."}, "Ctrl+I"},
            {"paste from spreadsheet", {"&Edit", "Paste from &Spreadsheet"}, "Ctrl+Shift+V"}};
}

} // namespace quantera
