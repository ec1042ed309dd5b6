/*
 * Declares a list screen that keeps the studies it read on creation and shares a flag with the day
 * screen, through which a tick made here affects that screen's next entry.
 */
#pragma once

#include "screens/day/view1.h"
#include "shell/listScreen.h"

namespace tallyra {

/// The studies picker: ticks the studies that were conducted on the active day.
class SeleccionaEstudiantes final : public ListScreen {
public:
    static constexpr const char* sceneName = "seleccionaEstudiantes";
    SeleccionaEstudiantes(MyGlobal& shared, std::shared_ptr<View1::Builds> dayBuilds)
        : ListScreen(shared), dayBuilds_(std::move(dayBuilds))
    {}

    void create() override;

private:
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;

    [[nodiscard]] QString title() const;
    [[nodiscard]] double unit() const { return unitFor(workArea().height()); }
    void backToDay();
    void addStudy();

    // Owned jointly, so the flag lives on whichever of the two screens goes first.
    const std::shared_ptr<View1::Builds> dayBuilds_;
    std::vector<Persona> studies_;
};

} // namespace tallyra
