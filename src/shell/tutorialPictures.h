#pragma once

#include "shell/myGlobal.h"

#include <array>

namespace tallyra {

/// The screens that the tutorial shows, in the order in which they are made.
enum class TutorialPicture {
    day,
    month,
    daySelected,
    year,
    monthSelected,
    studies,
    studySelected,
    settings,
    /// Last, since the change that it shows stays in the copy.
    dayUnsaved,
};

/// Takes the tutorial's pictures of the app's own screens, in the user's language and colours and
/// on sample records dated from today. They are taken of a copy of the app that is never shown,
/// on a temporary folder and a clock of its own, one picture each time the app is idle. Its
/// deletion at any moment ends all of it and removes the folder.
class TutorialPictures final : public Owner {
public:
    static constexpr QSizeF screenSize{320, 568};
    static constexpr int count = int(TutorialPicture::dayUnsaved) + 1;

    /// Pictures as dense as `pixelsPerPoint` pixels to a point of the copy's screen, or one at the
    /// least. They are begun after `delay`, and `onReady` is called as each is made.
    TutorialPictures(const MyGlobal& myGlobal, double pixelsPerPoint, Millis delay,
                     std::function<void(TutorialPicture)> onReady);
    ~TutorialPictures() override;
    TutorialPictures(const TutorialPictures&) = delete;
    TutorialPictures& operator=(const TutorialPictures&) = delete;

    /// The name of its image, once it is made; empty until then, and for good if the copy could
    /// not be made.
    [[nodiscard]] QString imageOf(TutorialPicture picture) const
    {
        return names_.at(std::size_t(picture));
    }
    [[nodiscard]] bool finished() const { return next_ >= count || failed_; }

private:
    struct Copy;

    void makeNext();
    [[nodiscard]] bool startCopy();
    void take(TutorialPicture picture);

    const MyGlobal& myGlobal_;
    /// Which may outlive `myGlobal_`, as the tour may.
    Stage& stage_;
    double pixelsPerPoint_;
    std::function<void(TutorialPicture)> onReady_;
    std::array<QString, count> names_;
    int next_ = 0;
    bool failed_ = false;
    std::unique_ptr<Copy> copy_;
};

} // namespace tallyra
