#pragma once

#include <QString>

namespace tallyra {

class Stage;

enum class ToastPlace { bottom, middle };

/// Shows a short notice that takes no touch and fades by itself, in place of any earlier one.
void showToast(Stage& stage, const QString& text, ToastPlace place = ToastPlace::bottom);

} // namespace tallyra
