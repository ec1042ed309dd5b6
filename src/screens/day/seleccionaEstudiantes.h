#pragma once

#include "shell/listScreen.h"

namespace tallyra {

/// The studies picker: ticks the studies that were conducted on the active day.
class SeleccionaEstudiantes final : public ListScreen {
public:
    using ListScreen::ListScreen;

    void create() override;

private:
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;

    [[nodiscard]] QString title() const;
    [[nodiscard]] double unit() const { return unitFor(workArea().height()); }
    void backToDay();
    void addStudy();

    std::vector<Persona> studies_;
};

} // namespace tallyra
