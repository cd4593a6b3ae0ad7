#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "session/ToolbarSession.h"
#include "settingswindow/ActivePlanPage.h"
#include "settingswindow/ForcedActionsPage.h"
#include "settingswindow/OtherOptionsPage.h"
#include "system/System.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

namespace settingswindow {

// The settings window, shown beside the toolbar and owned by it: a title, three
// tabs and the page on view. Hiding it, whatever hides it, stores the options
// and applies them.
class SettingsWindow : public toolkit::Form {
public:
    enum class Page : std::uint8_t { ForcedActions = 1, OtherOptions = 2, ActivePlan = 3 };

    // How long the end of a session waits for a scheme switch: within the time
    // Windows gives a program to end before it tells the user it is holding up.
    static constexpr std::chrono::milliseconds SessionEndSwitchLimit{4000};
    // In units.
    static constexpr int WindowWidth = 571;
    static constexpr int WindowHeight = 430;
    static constexpr Color NormalTabColor = Rgb(53, 54, 55);
    static constexpr Color SelectedTabColor = Rgb(66, 81, 133);

    SettingsWindow(toolkit::Application& application, session::ToolbarSession& session,
                   const toolkit::Form& owner, sys::System& system, AllowedActions allowed);

    // The page on view, kept while the program runs.
    Page CurrentPage = Page::ForcedActions;
    void SelectPage(Page page);
    // The user's choice of a page, by a tab or the keyboard: it stays on view.
    // Refused while the field with the focus refuses to be left.
    void ChoosePage(Page page);

    // The countdown ran out: the window hides, and its commit leaves the
    // countdown stopped.
    void HideAfterCountdown();
    // The session ends while the window is open: the commit its hide would run,
    // with no error box to hold the end up.
    void CommitOnSessionEnd();
    // Beside the toolbar that owns it, on the side away from the screen's edge.
    void PlaceBesideOwner();

    // The colour of a tab's caption, lit under the pointer or for the page on
    // view; the system's under high contrast.
    Color NormalTabInk() const;
    Color SelectedTabInk() const;

    const toolkit::Label& TabCaption(Page page) const { return tabCaptions_[PageIndex(page)]; }
    ForcedActionsPage& ForcedActions() { return forcedActions_; }
    OtherOptionsPage& OtherOptions() { return otherOptions_; }
    ActivePlanPage& ActivePlan() { return activePlan_; }

    // For screen readers: the three tabs, then the switches of every page in
    // keyboard order, those of hidden pages as invisible.
    std::vector<toolkit::AccessibleElement> AccessibleElements() const override;
    void DoDefaultAction(int index) override;

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    static int PageIndex(Page page) { return int(page) - 1; }
    SettingsPage& PageOnView();

    void FormCreate();
    void FormShow();
    void FormClose(toolkit::CloseAction& action);
    // Every hide commits the options; a failure is shown.
    void FormHide();
    void FormKeyDown(toolkit::Key key, toolkit::ShiftState shift);
    void BuildFrame();
    // The colours of the window, its bands, texts and focus marks, for high
    // contrast on or off.
    void ShowContrast();
    // Every place and size, and the switch pictures, at the form's scale.
    void LayOut();
    void DrawSwitchPictures();

    // Keyboard: the page's fields, list and switches in turn, and the next or
    // previous page, going round.
    void MoveFocus(bool forward);
    void TurnPage(bool forward);
    int ElementIndex(const SwitchPicture& picture) const;
    void FocusSwitch(SwitchPicture* picture);

    session::ToolbarSession& session_;
    const toolkit::Form& owner_;
    // Drawn at the scale, for the switches of every page.
    toolkit::Bitmap yesPicture_;
    toolkit::Bitmap noPicture_;

    toolkit::Shape tabBand_;
    toolkit::Shape titleBand_;
    toolkit::Label title_;
    std::array<toolkit::Label, 3> tabCaptions_;

    ForcedActionsPage forcedActions_;
    OtherOptionsPage otherOptions_;
    ActivePlanPage activePlan_;

    session::CommitCause hideCause_ = session::CommitCause::Hidden;
    SwitchPicture* focusedSwitch_ = nullptr;
    // Every page's switches, in the order screen readers are told of them.
    std::vector<SwitchPicture*> switches_;
    // Every label but the tabs, with its colour in our own look.
    std::vector<std::pair<toolkit::Label*, Color>> labelColors_;
};

} // namespace settingswindow
