#pragma once

#include "platform/file_dialogs.hpp"

namespace quantera {

class QtFileDialogs final : public FileDialogs {
public:
    ChosenFile chooseFileToOpen(const QString& title, const QString& folder,
                                const QString& proposedName) override;
};

} // namespace quantera
