// Code that the compiler must refuse. Each case is built on its own, and its test passes only when
// the build fails with the error that tests/CMakeLists.txt expects of it; the case `accepted` is
// the same code done right, and builds.

#if defined(REFUSED_includeAgainstTheArrow)
// Built as a part of the widgets, which know nothing of the stored data.
#include "core/store.h"
#include "widgets/calendar.h"
#elif defined(REFUSED_relativeIncludeIntoCore)
// Built as a part of the widgets. The path goes round the layers' include roots.
#include "../../src/core/lockWait.h"
#elif defined(REFUSED_includeThroughTheRootsLink)
// Built as a part of the widgets. Their root is a link to src/widgets, and ".." leads on from
// there.
#include "widgets/../core/lockWait.h"
#elif defined(REFUSED_relativeIncludeIntoWidgets)
// Built as a part of the platform, which knows nothing of the app's own controls.
#include "../../src/widgets/screenMetrics.h"
#elif defined(REFUSED_absoluteIncludeThroughAMacro)
// Built as a part of the widgets, with the absolute path of a header of the core in the macro.
#include HEADER_OF_THE_CORE
#elif defined(REFUSED_generatedHeaderOfTheShell)
// Built as a part of the widgets, with the absolute path of what the build makes for the shell.
#include HEADER_OF_THE_SHELL
#else
#include "screens/screens.h"
#include "screens/settings/about.h"

namespace tallyra {

#if defined(REFUSED_storeThroughAnyName)
// A friend of MyGlobal's would reach it by this name or another; it has none.
struct StoreAccess {
    static Store& of(MyGlobal& myGlobal) { return myGlobal.store_; }
};
#elif defined(REFUSED_storeThroughAMemberPointer)
// Naming a private member in an explicit instantiation is allowed, but a reference has no pointer.
template <auto member>
struct Robbery {
    friend Store& robbed(MyGlobal& myGlobal) { return myGlobal.*member; }
};
template struct Robbery<&MyGlobal::store_>;
#endif

/// An unrelated screen, which takes no params.
class Nosy final : public Screen {
public:
    static constexpr const char* sceneName = "nosy";
    using Screen::Screen;

    void create() override
    {
#if defined(REFUSED_paramsAsAnyType)
        std::ignore = paramsAs<MonthEditor::AddParams>();
#elif defined(REFUSED_paramsOfAnotherScreen)
        std::ignore = paramsOf<AddMonth>(*this);
#elif defined(REFUSED_paramsOfAScreenWithout)
        std::ignore = paramsOf(*this);
#endif
    }
};

/// One that reads its own.
class Reader final : public Screen {
public:
    static constexpr const char* sceneName = "reader";
    using Params = int;
    using Screen::Screen;

    void create() override { std::ignore = paramsOf(*this); }
};

void goOn(MyGlobal& myGlobal, [[maybe_unused]] const char* typed)
{
#if defined(REFUSED_nameAsText)
    myGlobal.scenes.goTo("addMonht");
#elif defined(REFUSED_nameFromARun)
    myGlobal.scenes.goTo(SceneName(typed));
#elif defined(REFUSED_nameSpeltInPlace)
    myGlobal.scenes.goTo(SceneName("addMonht"));
#elif defined(REFUSED_paramsOfAnother)
    myGlobal.scenes.goTo(addMonthScene, Slide::left,
                         MonthEditor::EditParams{.mes = 12, .year = 2017});
#elif defined(REFUSED_paramsForAnyName)
    constexpr SceneOf<EditEstudianteSimple::Params> wrong{aboutScene};
    myGlobal.scenes.goTo(wrong, Slide::left, {});
#elif defined(REFUSED_literalWithOtherParams)
    constexpr SceneOf<int> wrong{"editMonth"};
    myGlobal.scenes.goTo(wrong, Slide::left, 7);
#elif defined(REFUSED_readerUnderAPlainName)
    addScreen<View1>(myGlobal, aboutScene, std::make_shared<View1::Builds>());
#elif defined(REFUSED_editorOfTheOtherKind)
    addScreen<EditMonth>(myGlobal, addMonthScene);
#elif defined(REFUSED_editorUnderALiteral)
    addScreen<EditMonth>(myGlobal, SceneOf<EditMonth::Params>{"about"});
#elif defined(REFUSED_editorInAnyMode)
    addScreen<MonthEditor>(myGlobal, MonthEditor::Mode::edit);
#elif defined(REFUSED_setCountOfAnother)
    myGlobal.days().setCount(&Preferences::periodYear, 1);
#elif defined(REFUSED_stepCountOfAnother)
    std::ignore = myGlobal.days().stepCount(&Preferences::periodYear, 1);
#elif defined(REFUSED_orderAsText)
    myGlobal.people().chooseOrder(QStringLiteral("x"));
#elif defined(REFUSED_modeAsNumber)
    myGlobal.settings().chooseMode(42);
#elif defined(REFUSED_pageAsNumber)
    myGlobal.people().choosePage(2);
#elif defined(REFUSED_settingNotPlain)
    myGlobal.settings().set(&Preferences::precuMode, 3);
#else
    myGlobal.scenes.goTo(addMonthScene, Slide::left, {.listaMeses = {{2017, 12}}});
    myGlobal.scenes.goTo(editMonthScene, Slide::left, {.mes = 12, .year = 2017});
    myGlobal.scenes.goTo(view3Scene);
    myGlobal.scenes.goTo(SceneName::of<Reader>(), Slide::left, 7);
    addScreen<About>(myGlobal);
    addScreen<EditMonth>(myGlobal);
    addScreen<Nosy>(myGlobal);
    addScreen<Reader>(myGlobal);
    myGlobal.days().setCount(DayCount::videos, 1);
    std::ignore = myGlobal.days().stepCount(DayCount::returnVisits, 1);
    myGlobal.people().chooseOrder(StudyOrder::descending);
    myGlobal.settings().chooseMode(ServiceMode::ofRow(4).value());
    myGlobal.people().choosePage(PersonasPage::returnVisits);
    myGlobal.settings().set(&Preferences::minutesSkip, 3);
#endif
}

} // namespace tallyra
#endif
