// The lab's screens in the real game scene with its authored views, driven through their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "app/game_session.h"
#include "app/scenario_runner.h"
#include "engine/effects/particle_effect.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tree.h"
#include "game/lab/grow.h"
#include "game/lab/lab_parts.h"
#include "game/lab/laboratory_feature_button.h"
#include "game/lab/panel_formula.h"
#include "game/lab/panel_grow.h"
#include "game/lab/panel_laboratory.h"
#include "game/lab/panel_new_formula.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_rate_us.h"
#include "game/screens/panel_shop.h"
#include "game/screens/sound_manager.h"
#include "game/world/game_content.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "platform/memory_stored_settings.h"

namespace app {
namespace {

// Gives each test its own game session on the built content, with settings held in memory, and a
// ScenarioRunner that steps it frame by frame. Game time moves only when a test calls Advance,
// Click, Run or StepFrame, so a test can set a state, step an exact number of frames and look at
// the result. Helpers such as GrowingAKitten and Presenting jump to a later screen by calling the
// panels' own methods, without playing through the screens before it.
class LabScreens : public ::testing::Test {
protected:
    void SetUp() override {
        auto content = game::LoadGameContent(std::string(NESTLING_BUILD_DIR) + "/content");
        ASSERT_TRUE(content) << content.error().Text();
        SessionOptions so;
        so.seed = 7;
        // Videos are recorded instead of played: a test reads the offers from RecordedAds and
        // itself decides whether one is completed or closed.
        so.recordedAds = true;
        // A fixed start time keeps the session independent of the wall clock.
        so.utcStart = core::TicksFromUnixMicros(1'767'225'600'000'000);
        session =
            std::make_unique<GameSession>(std::move(*content), so, std::make_unique<platform::MemoryStoredSettings>());
        session->Start();
        runner = std::make_unique<ScenarioRunner>(*session, so.utcStart, out);
        Advance(0.1);
    }

    template <class T>
    T& Find() {
        // Returns the first component of the type, going through the scene's roots in order. Tests
        // call this again after a Restart rather than keep a reference from before it.
        for (engine::SceneObject* root : session->Engine().CurrentScene()->Roots())
            for (T* t : root->GetComponentsInChildren<T>(true)) return *t;
        ADD_FAILURE() << "no such screen";
        // A reference has to come from somewhere, and ADD_FAILURE alone does not leave the
        // function, so the throw ends the test.
        throw std::runtime_error("no such screen");
    }
    void Advance(double seconds) {
        // Time is counted in whole frames of 1/60 s, and the added half rounds to the nearest:
        // 0.02 s is 1.2 frames and steps one, 0.05 s steps three, 2.9 s steps 174.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) runner->StepFrame();
    }
    // Calls the button's own Click without sending a pointer event, so it does not test whether
    // the button can be reached on screen. A failed ASSERT here leaves only this helper, and the
    // calling test goes on. The three frames afterwards let the press take effect, so values read
    // after a Click are already three frames later.
    void Click(engine::SceneObject& view, std::string_view path) {
        engine::SceneObject* o = view.Find(path);
        ASSERT_TRUE(o) << path;
        auto* b = o->GetComponent<engine::UIButton>();
        ASSERT_TRUE(b) << path;
        b->Click();
        Advance(0.05);
    }
    game::House& House() { return *session->House(); }
    const game::GrowFormula* Formula(const std::string& id) {
        return House().allFormulasContainer->GetFormulaByUniqueId(id);
    }
    // The growing screen growing a kitten's cells, in a house that already has an animal.
    game::Grow& GrowingAKitten() {
        // The animal comes first because a house without one is treated as making its first mix,
        // which runs differently.
        House().AddAnimal(Formula("formula.bunny"), true);
        auto& lab = Find<game::PanelLaboratory>();
        lab.SetSelectedFormula(Formula("formula.kitten"));
        lab.Show();
        // Moves on directly, so no recipe has to be poured first.
        lab.GoToNextScreen();
        return Find<game::Grow>();
    }
    // The growing screen presenting a kitten's egg, as after its last merge.
    game::PanelGrow& Presenting() {
        auto& lab = Find<game::PanelLaboratory>();
        lab.SetSelectedFormula(Formula("formula.kitten"));
        lab.Show();
        lab.GoToNextScreen();
        // Reports the growing as complete without any cells being merged.
        Find<game::Grow>().OnGrowingComplete();
        return Find<game::PanelGrow>();
    }
    // On screen over the lab's screens: shown under every parent, on a canvas drawn over the lab's.
    bool ShownOverTheLab(const engine::SceneObject& dialog) {
        const engine::Canvas* canvas = engine::RootCanvasOf(dialog);
        const engine::Canvas* lab = engine::RootCanvasOf(Find<game::PanelLaboratory>().Object());
        // The comparison is strict, so a dialog on the lab's own canvas, or on one with an equal
        // order, does not count as over it.
        return dialog.ActiveInHierarchy() && canvas && lab && canvas->sortingOrder > lab->sortingOrder;
    }
    // PlaybackTime holds a value only while the sound plays, so its presence is the answer.
    bool Playing(game::SoundType sound) { return session->Sounds().PlaybackTime(sound).has_value(); }
    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::string error;
        auto commands = ParseScenario(script, error);
        // A script that does not parse is not run: the && stops before commands is dereferenced,
        // and error holds the message in either case.
        ASSERT_TRUE(commands && runner->Run(*commands, error)) << error;
    }
    bool EggLoopPlaying() { return session->Sounds().PlaybackTime(game::SoundType::NewEggGrownBgAmbLoop).has_value(); }

    std::ostringstream out;
    std::unique_ptr<GameSession> session;
    // Members are destroyed in reverse order, so the runner goes before the session and the stream
    // it was built on. Keep it declared last.
    std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(LabScreens, AFailedMixResetsAfterThreeSecondsButNotIntoTheNextVisit) {
    House().AddAnimal(Formula("formula.bunny"), true);
    auto& lab = Find<game::PanelLaboratory>();
    lab.SetSelectedFormula(Formula("formula.kitten"));
    lab.Show();
    lab.ShowFail();
    EXPECT_TRUE(lab.FillPaused);
    // 2.9 s is just short of the three-second reset and the next 0.2 s takes it past, to 3.1 s.
    Advance(2.9);
    EXPECT_TRUE(lab.FillPaused) << "presses do nothing while the failure shows";
    Advance(0.2);
    EXPECT_FALSE(lab.FillPaused);

    // Left while the failure shows, then opened again and solved: the old reset must not unpause.
    lab.ShowFail();
    // No frame runs between the failure and the success, so the first visit's reset is still
    // pending when the second one begins.
    lab.Hide();
    lab.Show();
    lab.ShowSuccess();
    Advance(0.1);
    EXPECT_TRUE(lab.FillPaused) << "at once";
    // With the 0.1 s above this is 3.6 s after the failure, later than the old reset would have
    // come.
    Advance(3.5);
    EXPECT_TRUE(lab.FillPaused);
    EXPECT_TRUE(lab.Object().Find("SuccessView")->ActiveSelf());
}

TEST_F(LabScreens, TheFirstMixesArrowOnlyRecipesOfOneOrTwoFeaturesAndNeverReadPastThem) {
    // Neither recipe comes from the content. They cover the sizes at the edges: no feature at all,
    // and one more than the arrows handle.
    game::GrowFormula empty, three;
    three.FormulaElements = {game::FormulaFeature::Love, game::FormulaFeature::Agile, game::FormulaFeature::Charisma};
    struct Case {
        const game::GrowFormula* formula;
        std::optional<game::FormulaFeature> arrow;
    } cases[] = {
        {Formula("formula.bunny"), game::FormulaFeature::Agile},  // one feature: its arrow throughout
        {Formula("formula.chick"), game::FormulaFeature::Love},
        {&empty, std::nullopt},
        {&three, std::nullopt},
    };
    auto& lab = Find<game::PanelLaboratory>();
    for (const auto& c : cases) {
        // No animal is added in this test, so each of the four visits counts as a first mix.
        lab.SetSelectedFormula(c.formula);
        lab.Show();
        Advance(0.1);
        // An empty optional means no arrow is shown, which is what both odd recipes expect.
        EXPECT_EQ(lab.ArrowFeature(), c.arrow);
        lab.Hide();
    }
}

TEST_F(LabScreens, TheVeryFirstMixPoursOnlyTheArrowedFeatureAndSucceeds) {
    // No animal yet: the book button opens the first formula's laboratory.
    Click(*session->Engine().CurrentScene()->Find("Canvas/PanelHouse"), "ButtonGrow");
    auto& lab = Find<game::PanelLaboratory>();
    ASSERT_TRUE(lab.IsOpen());
    ASSERT_EQ(lab.selectedFormula, Formula("formula.bunny"));
    std::istringstream script(
        "advance 4\n"  // the recipe arrow, then the feature arrows
        "hold LabCanvas/PanelLaboratory/FeatureButton1 2\n");
    std::string error;
    auto commands = ParseScenario(script, error);
    ASSERT_TRUE(commands && runner->Run(*commands, error)) << error;
    // Two seconds on the button without an arrow must leave the bottle empty, otherwise the wrong
    // feature would spoil the mix that follows.
    EXPECT_TRUE(lab.Fills().empty()) << "Love has no arrow, so it may not pour";
    EXPECT_EQ(lab.ArrowFeature(), game::FormulaFeature::Agile);
    // The hold is long enough for the bottle to fill and the mix to be judged in the same visit.
    std::istringstream pour("hold LabCanvas/PanelLaboratory/FeatureButton0 12\n");
    commands = ParseScenario(pour, error);
    ASSERT_TRUE(commands && runner->Run(*commands, error)) << error;
    EXPECT_EQ(lab.LastResult(), game::PanelLaboratory::Result::Success);
}

TEST_F(LabScreens, CollectingAndAWatchedMultiplyFinishOnceWhicheverComesFirst) {
    House().AddAnimal(Formula("formula.bunny"), true);
    // Both orders run in one session, so coins and animals are read afresh each time and only the
    // differences are checked.
    for (bool collectFirst : {true, false}) {
        SCOPED_TRACE(collectFirst);
        const int coins = House().wallet.Coins;
        const int animals = House().AnimalCount();
        game::PanelGrow& grow = Presenting();
        engine::SceneObject& view = grow.Object();
        if (collectFirst) {
            Click(view, "Presentation/Box/CollectButton");
            // Called directly, after the collect has already finished the screen. It must not
            // offer a video, so there is none to complete below.
            grow.OnMultiply();
            EXPECT_FALSE(session->RecordedAds().CompleteRewardedVideo());
        } else {
            grow.SetWheelHand(0.6f);  // the third segment: × 4
            // One frame lets the wheel take up the hand's new position before the button is
            // pressed.
            Advance(0.02);
            Click(view, "Presentation/Box/MultiplyButton");
            ASSERT_TRUE(session->RecordedAds().CompleteRewardedVideo());
            // The video has already paid and finished the egg, so this late collect must add
            // neither coins nor a second animal.
            grow.OnCollect();
        }
        Advance(3);
        // A plain collect pays 200. The watched video pays that times the segment under the hand,
        // 200 × 4 = 800, and not a further 200 for the late collect.
        EXPECT_EQ(House().wallet.Coins - coins, collectFirst ? 200 : 800);
        EXPECT_EQ(House().AnimalCount(), animals + 1);
        EXPECT_FALSE(grow.IsOpen());
    }
}

TEST_F(LabScreens, CollectingBeforeTheEggShowsCancelsTheShowAndItsLoop) {
    game::PanelGrow& grow = Presenting();
    Click(grow.Object(), "Presentation/Box/CollectButton");
    // Long enough for the egg's show to have run in full, had it not been cancelled: other tests
    // here find the egg and its wheel after 5.5 s.
    Advance(8);
    EXPECT_FALSE(grow.IsOpen());
    EXPECT_FALSE(EggLoopPlaying()) << "the egg's show must not start its loop in the house";
}

TEST_F(LabScreens, NoCellDropsOnceTheAnimalIsComplete) {
    game::PanelGrow& panel = Presenting();
    auto& grow = Find<game::Grow>();
    // Tries both ways of adding a cell, straight on the growing area and through the panel, and
    // neither may leave one behind.
    grow.SpawnCell({0, 0, 0});
    EXPECT_FALSE(panel.SpawnCell());
    EXPECT_TRUE(grow.Cells().empty());
}

TEST_F(LabScreens, ACellDraggedOntoOneOfItsStageMergesAndOntoAnotherStageDoesNot) {
    game::Grow& grow = GrowingAKitten();
    const float y = grow.area.bottom + 0.5f;
    grow.SpawnCell({grow.area.left + 1, y, 0});
    grow.SpawnCell({grow.area.right - 1, y, 0});
    // The third cell is one stage ahead and starts three units higher, between the other two, so
    // it falls without landing on its like.
    grow.SpawnAnimalAtStage(1, {(grow.area.left + grow.area.right) / 2, y + 3, 0});
    // Two seconds let the cells come to rest, and all three must still be there before anything is
    // dragged.
    Advance(2);
    ASSERT_EQ(grow.Cells().size(), 3u);
    // Two cells of different stages resting or dragged together stay as they are.
    std::istringstream script(
        "drag cell:2 cell:0\nadvance 1\n"
        "drag cell:0 cell:1\nadvance 1\n");
    std::string error;
    auto commands = ParseScenario(script, error);
    ASSERT_TRUE(commands) << error;
    ASSERT_TRUE(runner->Run(*commands, error)) << error;
    // The first drag, stage 1 onto stage 0, must change nothing. The second joins the two stage 0
    // cells into one of stage 1, so two cells of stage 1 remain. Had the first drag merged, fewer
    // would be left. Sorting keeps the check free of the order in which cells are listed.
    std::vector<int> stages;
    for (auto* c : grow.Cells()) stages.push_back(c->StageIndex);
    std::sort(stages.begin(), stages.end());
    EXPECT_EQ(stages, (std::vector<int>{1, 1}));
}

// As a finger does it: small moves frame by frame towards where the other cell lay, not
// following it. The dragged cell must merge on touching, not shove the other cell away.
TEST_F(LabScreens, AFingerDraggingACellSlowlyOntoItsLikeMergesThemInsteadOfPushingItAway) {
    game::Grow& grow = GrowingAKitten();
    const float y = grow.area.bottom + 0.5f;
    grow.SpawnCell({grow.area.left + 1, y, 0});
    // Three units apart on the same level, so the finger's path runs straight along the floor into
    // the other cell.
    grow.SpawnCell({grow.area.left + 4, y, 0});
    Advance(2);
    ASSERT_EQ(grow.Cells().size(), 2u);
    const engine::Camera& camera = *session->Engine().CurrentScene()->MainCamera();
    auto screen = [&](const game::MergeStage* c) { return camera.WorldToScreen(c->Object().WorldPosition()); };
    // Both points are taken before the finger goes down. If the other cell is pushed, the target
    // stays where it was, and the shove shows up as two cells left over.
    const core::Vec2 a = screen(grow.Cells()[0]), b = screen(grow.Cells()[1]);
    auto& input = session->Engine().Input();
    input.Queue({engine::PointerEvent::Type::Down, 0, {a.x, a.y}});
    runner->StepFrame();
    // Forty moves, one per frame, cover the distance in two thirds of a second: t goes from 1/40
    // to exactly 1, so the last move lands on the other cell's old centre.
    for (int i = 1; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        input.Queue({engine::PointerEvent::Type::Move, 0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}});
        runner->StepFrame();
    }
    Advance(0.3);
    input.Queue({engine::PointerEvent::Type::Up, 0, {b.x, b.y}});
    runner->StepFrame();
    Advance(0.5);
    ASSERT_EQ(grow.Cells().size(), 1u) << "the two cells were pushed apart instead of merging";
    EXPECT_EQ(grow.Cells()[0]->StageIndex, 1);
}

TEST_F(LabScreens, TripleCoinsWithNoFreeNestOffersNoVideoAndAWatchedOnePays600) {
    // Fill the daycare's nests first.
    while (House().GetFreeNest(game::FormulaRarity::Common)) House().AddAnimal(Formula("formula.bunny"), true);
    auto& board = Find<game::PanelNewFormula>();
    board.Show(Formula("formula.kitten"));
    board.OnFormulaUnlocked();
    Advance(1.6);  // the completed page settles, then shows its buttons
    Click(board.Object(), "CompletedPage/TripleCoinsButton");
    // The coins come with an animal that needs a nest, so a full house gets a message, and no
    // video is offered that could not be honoured.
    EXPECT_TRUE(session->RecordedAds().offers.empty());
    EXPECT_TRUE(board.Object().Find("MessageBox")->ActiveSelf());

    // With room in the house, the video is offered and pays once watched.
    House().Animals.back()->Object().GetScene().Destroy(House().Animals.back()->Object());
    House().Animals.pop_back();
    Advance(0.1);
    const int coins = House().wallet.Coins;
    board.OnTripleCoins();
    ASSERT_EQ(session->RecordedAds().offers.size(), 1u);
    ASSERT_TRUE(session->RecordedAds().CompleteRewardedVideo());
    // The baseline was read after the nest was freed, so the difference is the video's payment
    // alone.
    EXPECT_EQ(House().wallet.Coins - coins, 600);
    EXPECT_TRUE(Find<game::PanelLaboratory>().IsOpen());
}

TEST_F(LabScreens, ADiscoveryShortOfItsPriceOpensTheNotEnoughPromptOverTheBookAndSpendsNothing) {
    House().AddAnimal(Formula("formula.bunny"), true);
    struct Case {
        game::FormulaRarity rarity;
        const char* button;
        game::CurrencyType short_of;
    } cases[] = {
        {game::FormulaRarity::Common, "Content/DiscoverCommonButton", game::CurrencyType::Energy},
        {game::FormulaRarity::Rare, "Content/DiscoverRareButton", game::CurrencyType::Coins},
    };
    // The prompt is taken from the scene's services and fetched once, since the same one serves
    // both cases.
    auto* prompt = session->Engine().CurrentScene()->Services().Get<game::PanelNotEnoughCurrency>().Get();
    ASSERT_TRUE(prompt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each amount is below its price: 4 energy does not buy a common discovery and 999 coins
        // do not buy a rare one. The wallet is set again for each case, so the two do not affect
        // one another.
        House().wallet.Coins = 999;
        House().wallet.Energy = 4;
        // A copy, so that a formula added to the house's list by mistake would show in the
        // comparison below.
        const auto unlocked = House().UnlockedFormulas;
        // The book opens from the house screen, which it hides.
        Click(*session->Engine().CurrentScene()->Find("Canvas/PanelHouse"), "ButtonGrow");
        auto& book = Find<game::PanelFormula>();
        ASSERT_TRUE(book.IsOpen());
        // The book opens on a tab of its own choosing, so the tab is switched only when the case
        // needs the other one.
        if (c.rarity != book.selectedRarity) book.SelectTab(c.rarity);
        Click(book.Object(), c.button);
        Advance(0.6);
        EXPECT_TRUE(prompt->IsShown());
        EXPECT_EQ(prompt->ShownType(), c.short_of);
        EXPECT_TRUE(ShownOverTheLab(prompt->Object()));
        EXPECT_FALSE(Find<game::PanelNewFormula>().IsOpen());
        EXPECT_EQ(House().wallet.Coins, 999);
        EXPECT_EQ(House().wallet.Energy, 4);
        EXPECT_EQ(House().UnlockedFormulas, unlocked);
        // The prompt and then the book are closed, because the next case starts again from the
        // house screen's button.
        prompt->Close();
        book.Close();
        Advance(0.1);
    }
}

TEST_F(LabScreens, TheWheelStandsStillWhileTheVideoPromptShowsAndAWatchedVideoPaysWhereItStood) {
    House().AddAnimal(Formula("formula.bunny"), true);
    game::PanelGrow& grow = Presenting();
    Advance(5.5);  // the egg and its wheel
    grow.SetWheelHand(0.6f);
    Advance(0.02);
    // Read before the first video, so a payment for the one that is closed unwatched would also
    // upset the final sum.
    const int coins = House().wallet.Coins;
    Click(grow.Object(), "Presentation/Box/MultiplyButton");
    // Click has already run three frames, so this is the position where the hand stopped, and two
    // more seconds must not move it.
    const float hand = grow.WheelHand();
    Advance(2);
    EXPECT_FLOAT_EQ(grow.WheelHand(), hand);
    EXPECT_EQ(grow.WheelRewardMultiplier(), 4);
    // Closing without completing is the unwatched case: the wheel is freed and nothing is paid.
    session->RecordedAds().CloseRewardedVideo();
    Advance(0.5);
    EXPECT_NE(grow.WheelHand(), hand) << "it swings again once the prompt is closed";

    Click(grow.Object(), "Presentation/Box/MultiplyButton");
    // The wheel has swung on since, so the segment is read after the press, when the hand stands
    // still again. If it were under × 3, the video would have to pay 600.
    const int multiplier = grow.WheelRewardMultiplier();
    Advance(1);
    ASSERT_TRUE(session->RecordedAds().CompleteRewardedVideo());
    EXPECT_EQ(House().wallet.Coins - coins, 200 * multiplier);
}

TEST_F(LabScreens, TheNewEggsRateButtonOpensTheRatingPromptOverTheGrowingScreen) {
    game::PanelGrow& grow = Presenting();
    // The button belongs to the egg's content, which appears only late in the presentation.
    Advance(5.5);
    Click(grow.Object(), "Presentation/Box/Content/RateButton");
    auto& rate = Find<game::PanelRateUs>();
    EXPECT_TRUE(rate.IsShown());
    EXPECT_TRUE(ShownOverTheLab(rate.Object()));
}

TEST_F(LabScreens, LaidOutPiecesFlyInFromTheBoxOnBothLayoutsAndCannotBeTakenMeanwhile) {
    House().AddAnimal(Formula("formula.bunny"), true);
    auto& board = Find<game::PanelNewFormula>();
    // The random board comes first: adding the chick makes more than one formula unlocked, and the
    // later resize to one drops it again for the tutorial board.
    for (bool first : {false, true}) {
        SCOPED_TRACE(first ? "the first discovery's board" : "a random board");
        // The first discovery is the one made with a single formula unlocked.
        if (first)
            House().UnlockedFormulas.resize(1);
        else
            House().UnlockedFormulas.push_back(Formula("formula.chick"));
        board.Show(Formula("formula.kitten"));
        ASSERT_EQ(board.Board().tutorial, first);
        // A piece that may be taken once it has landed (on the first board, only the guided one).
        int id = -1;
        // The loop does not stop at a match, so the last suitable piece is kept. A target cell of
        // 0 or more marks a guided piece, and -1 left in id means that none was found.
        for (const auto& p : board.Board().Pieces())
            if (!first || p.tutorialTargetCell >= 0) id = p.id;
        ASSERT_GE(id, 0);
        // The two waits look at one flight from both sides: after 0.6 s the piece is still in the
        // air, after 1.3 s in all it has landed.
        Advance(0.6);
        EXPECT_TRUE(Playing(game::SoundType::Match3ItemsFlyOutOfBox));
        EXPECT_TRUE(board.IsFlyingIn(id));
        board.Press(id, {0, 0});
        EXPECT_FALSE(board.Board().Held()) << "a flying piece cannot be taken";
        Advance(0.7);
        EXPECT_FALSE(board.IsFlyingIn(id));
        board.Press(id, {0, 0});
        EXPECT_EQ(board.Board().Held(), id);
        // Hiding the board with a piece still held also checks that the next Show starts from a
        // clean state.
        board.Hide();
    }
}

TEST_F(LabScreens, TheFirstDiscoverysHandShowsEachMoveAndEachMergeBurstsUntilTheBoardCloses) {
    // A new game with its first egg: the book's discover button opens the first discovery.
    ASSERT_EQ(House().UnlockedFormulas, std::vector<const game::GrowFormula*>{Formula("formula.bunny")});
    House().AddAnimal(Formula("formula.bunny"), true);
    Click(*session->Engine().CurrentScene()->Find("Canvas/PanelHouse"), "ButtonGrow");
    auto& book = Find<game::PanelFormula>();
    ASSERT_TRUE(book.IsOpen());
    EXPECT_TRUE(book.Object().Find("Content/DiscoverCommonButton/TutorialArrowNew")->ActiveSelf());
    Click(book.Object(), "Content/DiscoverCommonButton");
    auto& board = Find<game::PanelNewFormula>();
    ASSERT_TRUE(board.IsOpen());
    ASSERT_TRUE(board.Board().tutorial);
    engine::SceneObject* hand = board.Object().Find("Content/Grid/TutorialHand");
    ASSERT_TRUE(hand);
    // Counts the bursts under the board at the moment of each call, so it can be asked again after
    // the board has closed.
    auto effects = [&] { return board.Object().GetComponentsInChildren<engine::ParticleEffect>(true).size(); };
    Advance(0.5);
    EXPECT_FALSE(hand->ActiveSelf()) << "not before the pieces have landed";
    Advance(1);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(board.TutorialHandState(), "Part1");
    // The cell the hand leads to glows; every other cell keeps its colour.
    auto colour = [&](int cell) { return board.CellView(cell)->GetComponent<engine::UIImage>()->color; };
    // Cell 1 is no target in either move, so its colour serves as the unlit one for the
    // comparisons.
    const core::Color plain = colour(1);
    auto glows = [&](int cell) { return colour(cell).r != plain.r || colour(cell).b != plain.b; };
    EXPECT_TRUE(glows(31));
    EXPECT_FALSE(glows(18));

    // The first guided move puts the piece from cell 38 onto cell 31. The merge leaves its result
    // in 31, which becomes the piece to move next.
    Run("drag board:38 board:31\nadvance 0.1\n");
    EXPECT_EQ(board.TutorialHandState(), "Part2");
    EXPECT_FALSE(glows(31)) << "the recipe made there";
    EXPECT_TRUE(glows(18));
    EXPECT_GE(effects(), 1u) << "the merge bursts at its new piece";
    const auto* made = board.Board().PieceInCell(31);
    ASSERT_TRUE(made);
    // The new piece must carry the second target, since that is what moves the hand and the glow
    // on to the next cell.
    EXPECT_EQ(made->tutorialTargetCell, game::NewFormulaBoard::kTutorialSecondTarget);
    Run("drag board:31 board:18\nadvance 0.1\n");
    EXPECT_TRUE(board.Board().completed);
    // A newly discovered formula is added at the end of the list.
    EXPECT_EQ(House().UnlockedFormulas.back(), Formula("formula.chick"));
    EXPECT_FALSE(hand->ActiveInHierarchy());
    EXPECT_FALSE(glows(18));
    engine::SceneObject* ghost = board.Object().Find("Content/Grid/TutorialGhost");
    // Either is right here: the copy may be gone already or merely hidden.
    EXPECT_TRUE(!ghost || !ghost->ActiveSelf()) << "the copy the hand carried goes with it";
    board.Hide();
    Advance(0.05);
    EXPECT_EQ(effects(), 0u);
}

TEST_F(LabScreens, ACardOfFourFeaturesIsOneHundredWiderAndReturnsToItsWidthForFewer) {
    engine::SceneObject* list = Find<game::PanelFormula>().Object().Find("Content/Cards");
    ASSERT_TRUE(list);
    // One card is filled with each formula in turn, as happens when a card is used again, so a
    // width left over from the one before would show.
    engine::SceneObject& card = House().CreateView("PanelFormulaElement", list->Handle());
    auto* rect = card.GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rect);
    // Read before the first setup and used for each formula, so the extra 100 may not add up: two
    // recipes of four in a row must both give the authored width plus 100, not plus 200.
    const float authored = rect->sizeDelta.x;
    for (const char* id : {"formula.unicorn", "formula.fox", "formula.griffin", "formula.bunny"}) {
        SCOPED_TRACE(id);
        const game::GrowFormula* f = Formula(id);
        game::SetupFormulaCard(card, f, House());
        EXPECT_EQ(rect->sizeDelta.x, authored + (f->FormulaElements.size() >= 4 ? 100 : 0));
        EXPECT_TRUE(card.Find("Slot3")->ActiveSelf() == (f->FormulaElements.size() >= 4));
    }
}

TEST_F(LabScreens, APourSplashesOnceItFlowsShortensAsTheBottleFillsAndItsTailFallsWhenLetGo) {
    House().AddAnimal(Formula("formula.bunny"), true);
    House().AddAnimal(Formula("formula.chick"), true);
    auto& lab = Find<game::PanelLaboratory>();
    lab.SetSelectedFormula(Formula("formula.kitten"));
    lab.Show();
    game::ShowPart(lab.Object(), "PetRecipeTutorial", false);
    auto* button = lab.Object().Find("FeatureButton0")->GetComponent<game::LaboratoryFeatureButton>();
    const auto agile = game::FormulaFeature::Agile;
    EXPECT_FLOAT_EQ(lab.StreamLifetime(), 0.51f);
    // Pressed through the pointer method and left down. Click would be over at once, and this test
    // needs the button held across many frames.
    button->OnPointerDown({});
    int frame = 0, streamAt = -1, splashAt = -1;
    // Steps one frame at a time for at most two seconds and notes the first frame in which each
    // part shows, -1 meaning not yet. It stops at the splash, so the stream must have come by
    // then.
    for (; frame < 120 && splashAt < 0; ++frame) {
        Advance(1.0 / 60);
        if (streamAt < 0 && lab.IsStreamShown(agile)) streamAt = frame;
        if (lab.IsSplashShown(agile)) splashAt = frame;
        EXPECT_TRUE(streamAt >= 0 || lab.Fills().empty()) << "nothing pours before the stream flows";
    }
    ASSERT_GE(streamAt, 0);
    ASSERT_GE(splashAt, 0);
    // The gap of 0.15 s is nine frames, with about two frames of leeway either way.
    EXPECT_NEAR((splashAt - streamAt) / 60.0, 0.15, 2.0 / 60) << "the splash waits until the liquid flows";
    Advance(1);
    // A copy of the amounts taken just before letting go, to compare with what the bottle holds
    // after the tail has fallen.
    const auto poured = lab.Fills();
    EXPECT_EQ(poured.size(), 1u);
    // The liquid's fall gets shorter as the level rises: from 0.51 s on an empty bottle it must
    // now be below 0.46 s, yet still above 0.33 s because the bottle is not full.
    EXPECT_LT(lab.StreamLifetime(), 0.51f - 0.05f) << "shorter as the bottle fills";
    EXPECT_GT(lab.StreamLifetime(), 0.33f);

    button->OnPointerUp({});
    Advance(1.0 / 60);
    EXPECT_TRUE(lab.IsStreamShown(agile)) << "a let-go stream's tail still falls";
    // Longer than the 0.51 s a drop takes at most, so the last of the tail has landed by now.
    Advance(0.6);
    EXPECT_FALSE(lab.IsStreamShown(agile));
    EXPECT_FALSE(lab.IsSplashShown(agile));
    // The falling tail is only for show: nothing is added once the button is released.
    EXPECT_EQ(lab.Fills(), poured);
}

TEST_F(LabScreens, TheBoardIsDrawnLargerOnAWiderScreenAsFarAsTheCanvasAllows) {
    struct Case {
        int width, height;
        float scale;
    } cases[] = {
        {414, 896, 1.0f},      // a tall phone
        {1080, 1920, 1.035f},  // 9:16
        {1536, 2048, 1.0f},    // 3:4 would be 1.1, but a 1080-wide canvas is only 1440 high there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen& screen = session->Engine().GetScreen();
        screen.width = c.width;
        screen.height = c.height;
        screen.safeArea = {0, 0, c.width, c.height};
        // The session is restarted so that the screens are laid out for the new size, and the
        // board is then looked up again.
        session->Restart();
        Advance(0.1);
        auto& board = Find<game::PanelNewFormula>();
        // The tolerance is tight enough to tell the cases apart: at 9:16 an unscaled board, 1.0,
        // is 0.035 off and fails.
        EXPECT_NEAR(board.PanelScale(), c.scale, 0.03f);
        const auto placement = engine::PlacementOf(board.Object());
        ASSERT_TRUE(placement);
        // The board is 1400 canvas units high. On the 3:4 screen a scale of 1.1 would need 1540 of
        // the 1440 available, so it can grow to about 1.029 at most, which still passes as 1.0.
        EXPECT_LE(1400 * board.PanelScale(), placement->rect.height) << "the board fits its canvas";
    }
}

// The sizes a screen must fit: a 3:4 tablet, a 9:16 and a 9:19.5 phone.
constexpr struct { int width, height; } kScreenSizes[] = {{1536, 2048}, {1080, 1920}, {1080, 2340}};

// Each object inside the screen, and large enough for a small finger (48 dp is at least 110
// canvas pixels on the narrowest phone).
void ExpectOnScreen(const engine::Screen& screen, const engine::SceneObject& root,
                    std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        const engine::SceneObject* o = root.Find(path);
        // A missing or hidden object ends the check for the whole list, so the paths after it are
        // not looked at.
        ASSERT_TRUE(o) << path;
        const auto placement = engine::PlacementOf(*o);
        ASSERT_TRUE(placement) << path << " is not shown";
        const engine::Rect r = placement->ScreenRect();
        // Half a pixel of slack on each side allows for rounding in the layout.
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                    r.y + r.height <= screen.height + 0.5f)
            << path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // The shorter side counts, and the limit follows the screen's width: 97.2 pixels at 1080
        // wide, about 138 at 1536.
        EXPECT_GE(std::min(r.width, r.height), 0.09f * screen.width) << path;
    }
}

// Every part of the laboratory, the formula book and the egg's presentation that a child must see
// or press lies inside the screen at each size.
TEST_F(LabScreens, TheLabAndTheFormulaBookStayOnTheScreenOnTabletsAndTallPhones) {
    for (const auto& size : kScreenSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen& screen = session->Engine().GetScreen();
        // The safe area is set to the full screen, so the layout is tested without a notch or
        // rounded corners.
        screen = {size.width, size.height, {0, 0, size.width, size.height}};
        session->Restart();
        Advance(0.1);
        auto& book = Find<game::PanelFormula>();
        book.Show(game::FormulaRarity::Common);
        Advance(1);
        ExpectOnScreen(screen, book.Object(),
                       {"Content/CommonButton", "Content/SelectedFormula", "Content/GrowNowButton",
                        "Content/DiscoverCommonButton", "Content/CloseButton"});
        auto& lab = Find<game::PanelLaboratory>();
        lab.SetSelectedFormula(Formula("formula.kitten"));
        lab.Show();
        Advance(1);
        ExpectOnScreen(screen, lab.Object(),
                       {"SelectedFormula", "Bottles/Bottle0", "Bottles/Bottle3", "MixBottle", "FeatureButton0",
                        "FeatureButton3", "DaycareButton", "GrowCellsButton"});
        // The earlier panels are left open. Presenting goes through the laboratory again and on to
        // the egg, whose box then has three seconds to come in.
        auto& grow = Presenting();
        Advance(3);
        ExpectOnScreen(screen, grow.Object(),
                       {"Presentation/Box/Title", "Presentation/Box/EggContainer", "Presentation/Box/CollectButton",
                        "Presentation/Box/MultiplyButton", "BottomBar/BottleButton", "TopBar/HintCellNext"});
    }
}

// The house screen's dialogs, the same way.
TEST_F(LabScreens, TheHouseDialogsStayOnTheScreenOnTabletsAndTallPhones) {
    for (const auto& size : kScreenSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen& screen = session->Engine().GetScreen();
        screen = {size.width, size.height, {0, 0, size.width, size.height}};
        session->Restart();
        // Added after the restart, so the house has an animal when the pet book is shown. The rows
        // checked below are the bunny's and that of the puppy, which was not added.
        House().AddAnimal(Formula("formula.bunny"), true);
        Advance(1);
        auto& petBook = Find<game::PanelPetBook>();
        petBook.Show();
        Advance(1);
        ExpectOnScreen(screen, petBook.Object(),
                       {"Content/CommonTab", "Content/LegendaryTab", "Content/CloseButton",
                        "Content/Rows/formula.bunny/MergeButton", "Content/Rows/formula.puppy/MergeButton"});
        // Each dialog is closed before the next opens, so that each is measured by itself.
        petBook.Close();
        auto& shop = Find<game::PanelShop>();
        shop.Show();
        Advance(1);
        ExpectOnScreen(screen, shop.Object(), {"Content/Title", "Content/CloseButton"});
        shop.Hide();
        auto& daily = Find<game::PanelDailyReward>();
        daily.Show();
        Advance(1);
        ExpectOnScreen(
            screen, daily.Object(),
            {"Content/Card/Gift1", "Content/Card/Gift6", "Content/Card/TapToCollect", "Content/Card/CloseButton"});
    }
}

}  // namespace
}  // namespace app
