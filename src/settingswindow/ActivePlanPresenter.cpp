#include "settingswindow/ActivePlanPresenter.h"

#include "plans/PowercfgCommands.h"
#include "plans/QueryParsing.h"
#include "plans/ValueText.h"

ActivePlanPresenter::ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner,
                                         sys::BrightnessDevices& displays, int osVersionCode)
    : OsVersionCode(osVersionCode), view_(view), runner_(runner), displays_(displays) {}

OutputLines ActivePlanPresenter::Run(const sys::ConsoleCommand& command) {
    return SplitLines(runner_.RunCommandCapture(command));
}

void ActivePlanPresenter::SetSwitchPictures() {
    view_.SetSwitchStates(ShowAC, !ShowAC);
}

void ActivePlanPresenter::Refresh() {
    SetSwitchPictures();
    ACValues[BrightnessSlot] = L"None";
    DCValues[BrightnessSlot] = L"None";
    if (XpStyle()) {
        RefreshXp();
    } else if (VistaStyle()) {
        RefreshVista();
    }
}

void ActivePlanPresenter::RefreshXp() {
    if (BrightnessDevice.State != sys::BrightnessDeviceState::Failed) {
        QueryBrightness();
    }
    view_.ClearSchemeItems();
    ActiveSchemeIndex = 0;
    SchemeCount = 0;
    OutputLines lines = Run(powercfg::List());
    // The first three lines are the listing's heading.
    for (std::size_t line = 3; line < lines.size(); ++line) {
        view_.AddSchemeItem(lines[line]);
        ++SchemeCount;
    }
    if (SchemeCount == 0) {
        ClearValueLabels();
        return;
    }
    lines = Run(powercfg::QueryActive());
    ActiveSchemeName = ReadXpValue(lines, L"Name", 3);
    view_.SelectSchemeItem(0);
    if (!ActiveSchemeName.empty()) {
        for (int item = 0; item < SchemeCount; ++item) {
            if (view_.SchemeItem(item) == ActiveSchemeName) {
                view_.SelectSchemeItem(item);
                break;
            }
        }
    }
    ActiveSchemeIndex = view_.SelectedSchemeItem();
    ParseXpQuery(lines, ACValues, DCValues);
    ShowXpValues();
}

void ActivePlanPresenter::RefreshVista() {
    view_.ClearSchemeItems();
    ActiveSchemeIndex = 0;
    const OutputLines lines = Run(powercfg::List());
    SchemeCount = 0;
    ActiveSchemeName.clear();
    for (const std::wstring& line : lines) {
        if (SchemeCount >= MaxSchemes) {
            break; // every later line is passed over
        }
        std::optional<PowerScheme> scheme = ReadVistaSchemeLine(line);
        if (!scheme) {
            continue;
        }
        Schemes[SchemeCount] = *scheme;
        view_.AddSchemeItem(scheme->Name);
        if (scheme->IsActive) {
            ActiveSchemeName = scheme->Name;
            ActiveSchemeIndex = SchemeCount;
        }
        ++SchemeCount;
    }
    if (SchemeCount > 0) {
        view_.SelectSchemeItem(ActiveSchemeIndex);
    }
    if (SchemeCount == 0) {
        ClearValueLabels();
    } else {
        ShowVistaQuery(Schemes[ActiveSchemeIndex].GuidText);
    }
}

void ActivePlanPresenter::ShowXpQuery(const sys::ConsoleCommand& command) {
    const OutputLines lines = Run(command);
    ParseXpQuery(lines, ACValues, DCValues);
    ShowXpValues();
}

void ActivePlanPresenter::ShowVistaQuery(const std::wstring& guid) {
    const std::optional<sys::ConsoleCommand> query = powercfg::QueryByGuid(guid);
    if (!query) {
        ClearValueLabels(); // a GUID text of another form is never put into a command
        return;
    }
    const OutputLines lines = Run(*query);
    ParseVistaQuery(lines, ACValues, DCValues);
    ShowVistaValues();
}

void ActivePlanPresenter::SchemePicked() {
    const int picked = view_.SelectedSchemeItem();
    if (XpStyle()) {
        if (picked < 0 || picked >= view_.SchemeItemCount()) {
            return;
        }
        const std::optional<sys::ConsoleCommand> query =
            powercfg::QueryByName(view_.SchemeItem(picked));
        if (query) {
            ShowXpQuery(*query);
        } else {
            ClearValueLabels(); // a name holding a double quote is never passed
        }
    } else if (VistaStyle()) {
        if (SchemeCount == 0) {
            ClearValueLabels();
        } else if (picked >= 0 && picked < SchemeCount) {
            ShowVistaQuery(Schemes[picked].GuidText);
        }
    }
}

void ActivePlanPresenter::ActivateChosenScheme() {
    const int chosen = view_.SelectedSchemeItem();
    if (chosen == ActiveSchemeIndex || view_.SchemeItemCount() == 0 || chosen < 0) {
        return;
    }
    std::optional<sys::ConsoleCommand> command;
    if (XpStyle() && chosen < view_.SchemeItemCount()) {
        command = powercfg::SetActiveByName(view_.SchemeItem(chosen));
    } else if (VistaStyle() && chosen < SchemeCount) {
        command = powercfg::SetActiveByGuid(Schemes[chosen].GuidText);
    }
    if (command) {
        runner_.RunCommandCapture(*command); // the output is not examined
    }
}

void ActivePlanPresenter::ShowValues() {
    if (OsVersionCode >= 60) {
        ShowVistaValues();
    } else {
        ShowXpValues();
    }
}

void ActivePlanPresenter::ShowSource(PowerSource source) {
    ShowAC = source == PowerSource::Ac;
    SetSwitchPictures();
    ShowValues();
}

void ActivePlanPresenter::ShowXpValues() {
    const ValueTexts& values = ShowAC ? ACValues : DCValues;
    view_.SetValueText(ValueRow::TurnOffDisplay, values[DisplaySlot]);
    view_.SetValueText(ValueRow::TurnOffHardDisk, values[HardDiskSlot]);
    view_.SetValueText(ValueRow::SystemStandBy, values[StandBySlot]);
    view_.SetValueText(ValueRow::SystemHibernate, values[HibernateSlot]);
    view_.SetValueText(ValueRow::ProcessorThrottle, CapitalizeValue(values[ProcessorSlot]));
    view_.SetValueText(ValueRow::DisplayBrightness, values[BrightnessSlot]);
}

void ActivePlanPresenter::ShowVistaValues() {
    const ValueTexts& values = ShowAC ? ACValues : DCValues;
    view_.SetValueText(ValueRow::TurnOffDisplay, values[DisplaySlot]);
    view_.SetValueText(ValueRow::TurnOffHardDisk, values[HardDiskSlot]);
    view_.SetValueText(ValueRow::SystemStandBy, values[StandBySlot]);
    view_.SetValueText(ValueRow::SystemHibernate, values[HibernateSlot]);
    view_.SetValueText(ValueRow::ProcessorThrottle,
                       values[ProcessorSlot] + L" - " + values[MaximumProcessorSlot]);
    view_.SetValueText(ValueRow::DisplayBrightness, values[BrightnessSlot]);
}

void ActivePlanPresenter::ClearValueLabels() {
    for (ValueRow row :
         {ValueRow::TurnOffDisplay, ValueRow::TurnOffHardDisk, ValueRow::SystemStandBy,
          ValueRow::SystemHibernate, ValueRow::ProcessorThrottle, ValueRow::DisplayBrightness}) {
        view_.SetValueText(row, L"");
    }
}

void ActivePlanPresenter::OpenBrightnessDevice() {
    BrightnessDevice = displays_.OpenBrightnessDevice();
}

void ActivePlanPresenter::QueryBrightness() {
    if (!BrightnessDevice.Device) {
        return; // no device: the query fails at once
    }
    const std::optional<sys::DisplayBrightness> ac =
        BrightnessDevice.Device->QueryDisplayBrightness(1);
    if (!ac) {
        return;
    }
    ACValues[BrightnessSlot] = std::to_wstring(ac->ACLevel);
    const std::optional<sys::DisplayBrightness> dc =
        BrightnessDevice.Device->QueryDisplayBrightness(2);
    if (!dc) {
        return;
    }
    DCValues[BrightnessSlot] = std::to_wstring(dc->DCLevel);
}
