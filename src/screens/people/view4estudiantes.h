/*
 * Declares the advanced page of studies, which keeps the sorted records, their row layout and the
 * selection side by side. The list asks for heights, drawing and selection by row number, so these
 * must agree with the order of `studies_`.
 */
#pragma once

#include "screens/people/advancedPage.h"
#include "widgets/zynGPSReverseAddress.h"

#include <set>

namespace tallyra {

/// The advanced mode's page of studies, in the order of their names or of their distance.
class View4estudiantes final : public AdvancedPage {
public:
    static constexpr const char* sceneName = "view4estudiantes";
    explicit View4estudiantes(MyGlobal& shared) : AdvancedPage(shared, studiesPage) {}

private:
    void drawRecords() override;
    [[nodiscard]] Menu actions() override;
    [[nodiscard]] double rowHeight(int row) const override;
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;
    [[nodiscard]] bool isSelected(int row) const override { return selectedRows_.contains(row); }

    void drawStudies();
    void chooseOrder(StudyOrder order);
    void lookUpPosition();
    void lookupEnded(const GPSAddressResult& result);

    std::vector<Persona> studies_;
    NameRows rows_;
    // Row numbers, not ids of persons.
    std::set<int> selectedRows_;
    // Kept so that `lookupEnded()` can remove the lookup from the overlay.
    Ref<GPSAddressLookup> lookup_;
};

} // namespace tallyra
