#pragma once

#include "platform/stage.h"

namespace tallyra {

/// What a second copy of the app shows while another holds the records in `documentsFolder`: a
/// message in the language that the user chose, over the background of their colour set, until
/// they answer it; then `close`. It only reads the preferences, and leaves every file as it is.
/// Returns the message.
QString tellAlreadyOpen(Stage& stage, const QString& documentsFolder, const Action& close);

} // namespace tallyra
