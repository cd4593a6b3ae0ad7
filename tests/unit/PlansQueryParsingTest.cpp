/*
 * Pins down how the text of a powercfg query becomes the page's seven value texts per power
 * source. The XP parser goes by fixed line numbers and English markers and fills slots 0 to 4,
 * while the Vista parser finds blocks by setting GUID, takes their 0x numbers and fills all seven
 * slots. The small readers are tested first, then the parsers built around them, on captured
 * fixtures and on short handmade outputs. Both parsers write into arrays the caller passes in, so
 * several tests fill these beforehand to show what is overwritten and what survives.
 */
#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "plans/QueryParsing.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using plans_test::Fixture;

const std::wstring AcMonitor = L"Turn off monitor (AC)";

TEST(PlansXpQuery, ReadXpValueTakesTheRestOfItsOwnLineAfterTheSpaces) {
    struct Case {
        std::wstring line;
        std::wstring value;
    };
    // The marker may stand anywhere in the line and must match in case. Of the spaces after it the
    // reader skips all but one that ends the line, so three spaces give one space, not an empty
    // text.
    const Case cases[] = {
        {AcMonitor + L"      After 20 mins", L"After 20 mins"},
        {AcMonitor + L"      After 20 mins  ", L"After 20 mins  "}, // trailing spaces kept
        {AcMonitor + L"   ", L" "}, // spaces only: the last one is never skipped
        {AcMonitor + L" ", L" "},
        {AcMonitor, L""},                 // the marker ends the line
        {AcMonitor + L"Never", L"Never"}, // no space needed
        {L"x " + AcMonitor + L" Never", L"Never"},
        {L"turn off monitor (AC) Never", L""}, // exact case
        {L"Turn off monitor (DC) Never", L""},
        {L"", L""},
    };
    for (const Case& c : cases) {
        // Five empty lines put the tested one at index 5, the index passed to the reader.
        const OutputLines lines{L"", L"", L"", L"", L"", c.line};
        EXPECT_EQ(ReadXpValue(lines, AcMonitor, 5), c.value) << testing::PrintToString(c.line);
    }
}

TEST(PlansXpQuery, ReadXpValueIgnoresShortAndMissingLines) {
    const OutputLines lines{L"Name", L"Name ab", L"NameX", L"Na"};
    EXPECT_EQ(ReadXpValue(lines, L"Name", 0), L""); // 4 characters or fewer
    EXPECT_EQ(ReadXpValue(lines, L"Name", 1), L"ab");
    EXPECT_EQ(ReadXpValue(lines, L"Name", 2), L"X");
    EXPECT_EQ(ReadXpValue(lines, L"Name", 3), L"");
    EXPECT_EQ(ReadXpValue(lines, L"Name", 4), L""); // no such line
    EXPECT_EQ(ReadXpValue({}, L"Name", 0), L"");
}

TEST(PlansXpQuery, ParsesTheCapturedQueryIntoSlotsZeroToFour) {
    // Slots 5 and 6 start with texts of their own, because the XP query has no values for them and
    // the parser must leave them alone.
    ValueTexts ac{L"", L"", L"", L"", L"", L"keep 5", L"keep 6"};
    ValueTexts dc = ac;
    ParseXpQuery(SplitLines(Fixture("xp-query.txt")), ac, dc);
    EXPECT_EQ(ac, (ValueTexts{L"After 15 mins", L"After 30 mins", L"After 20 mins",
                              L"After 3 hours", L"ADAPTIVE", L"keep 5", L"keep 6"}));
    EXPECT_EQ(dc, (ValueTexts{L"After 5 mins", L"After 5 mins", L"After 5 mins", L"After 2 hours",
                              L"ADAPTIVE", L"keep 5", L"keep 6"}));
    EXPECT_EQ(ReadXpValue(SplitLines(Fixture("xp-query.txt")), L"Name", 3), L"Portable/Laptop");
}

TEST(PlansXpQuery, AMarkerOnAnotherLineIsNotFound) {
    // The AC monitor line stands one line late, on the DC monitor's line.
    OutputLines lines = SplitLines(Fixture("xp-query.txt"));
    // Moves the AC monitor line from index 5 to 6 and the DC one to 7. Neither is at its expected
    // index any more, so both slots come out empty although the texts are still in the output.
    lines.insert(lines.begin() + 5, L"Unexpected line");
    ValueTexts ac;
    ValueTexts dc;
    ParseXpQuery(lines, ac, dc);
    EXPECT_EQ(ac[DisplaySlot], L"");
    EXPECT_EQ(dc[DisplaySlot], L"");
}

TEST(PlansXpQuery, EmptyErrorAndShortOutputsGiveEmptyValues) {
    const OutputLines full = SplitLines(Fixture("xp-query.txt"));
    // The third output has ten lines, 0 to 9. It reaches the AC standby line but ends before the
    // DC one, hence a value for AC alone below.
    const OutputLines outputs[] = {
        {},
        SplitLines(L"Invalid Parameters -- try \"/?\" for help\r\n"),
        OutputLines(full.begin(), full.begin() + 10), // up to line 9
    };
    for (const OutputLines& lines : outputs) {
        // Filled with "a" so that a slot cleared by the parser can be told from one it never
        // writes: 0 to 4 become empty when their line is missing, while 5 and 6 keep "a".
        ValueTexts ac{L"a", L"a", L"a", L"a", L"a", L"a", L"a"};
        ValueTexts dc = ac;
        ParseXpQuery(lines, ac, dc);
        const bool shortOutput = lines.size() == 10;
        EXPECT_EQ(ac[StandBySlot], shortOutput ? L"After 20 mins" : L"");
        EXPECT_EQ(dc[StandBySlot], L"");
        EXPECT_EQ(ac[HibernateSlot], L"");
        EXPECT_EQ(dc[ProcessorSlot], L"");
        EXPECT_EQ(ac[MaximumProcessorSlot], L"a");
        EXPECT_EQ(ac[BrightnessSlot], L"a");
    }
}

TEST(PlansVistaQuery, ReadIndexDigitsTakesWhatFollowsZeroXWithoutSpaces) {
    const OutputLines lines{
        L"    Current AC Power Setting Index: 0x00000384",
        L"    Current AC Power Setting Index: 0x 0000 0384 ",
        L"    Current AC Power Setting Index: 0x",
        L"    Current AC Power Setting Index: 384",
        L"0x1 0x2",
    };
    EXPECT_EQ(ReadIndexDigits(lines, 0), L"00000384");
    EXPECT_EQ(ReadIndexDigits(lines, 1), L"00000384");
    EXPECT_EQ(ReadIndexDigits(lines, 2), L"");
    EXPECT_EQ(ReadIndexDigits(lines, 3), L"");
    // Reading starts after the first 0x and then drops spaces, so "1 0x2" becomes "10x2"; a second
    // 0x is not treated as a new number.
    EXPECT_EQ(ReadIndexDigits(lines, 4), L"10x2");
    EXPECT_EQ(ReadIndexDigits(lines, 5), L"");
}

const std::wstring SleepAfter = L"29f6c1db-86da-48c5-9fdb-f2b67b1f44da";
const std::wstring HibernateAfter = L"9d7815a6-7ee4-497e-8888-515a05f02364";

TEST(PlansVistaQuery, ReadSettingIndexesFindsTheSettingByItsGuid) {
    const OutputLines lines = SplitLines(Fixture("vista-query.txt"));
    const SettingIndexes sleep = ReadSettingIndexes(lines, SleepAfter);
    // In seconds these are 0x708 = 1800 and 0x384 = 900, which the parser test below expects as 30
    // and 15 minutes.
    EXPECT_EQ(sleep.AC, L"00000708");
    EXPECT_EQ(sleep.DC, L"00000384");
    // The GUID is compared without regard to case.
    const SettingIndexes upper = ReadSettingIndexes(lines, L"29F6C1DB-86DA-48C5-9FDB-F2B67B1F44DA");
    EXPECT_EQ(upper.AC, L"00000708");
    const SettingIndexes lidAction =
        ReadSettingIndexes(lines, L"5ca83367-6e45-459f-a27b-476b1d01c936");
    // A setting that yields no index gives two empty texts, which ParseVistaQuery then treats as
    // zero.
    EXPECT_EQ(lidAction.AC, L"");
    EXPECT_EQ(lidAction.DC, L"");
}

TEST(PlansVistaQuery, ABlockReadsOnlyItsOwnLastTwoZeroXLines) {
    // The hibernate block has four 0x lines, the minimum and maximum before the two current
    // indexes, which is why the last two count. The lines under the next Subgroup GUID must stay
    // out, or AC would read 00000001.
    const OutputLines lines = SplitLines(plans_test::Output({
        L"    Power Setting GUID: " + SleepAfter + L"  (Sleep after)",
        L"      Possible Settings units: Seconds",
        L"    Power Setting GUID: " + HibernateAfter + L"  (Hibernate after)",
        L"      Minimum Possible Setting: 0x00000000",
        L"      Maximum Possible Setting: 0xffffffff",
        L"    Current AC Power Setting Index: 0x00000384",
        L"    Current DC Power Setting Index: 0x00000e10",
        L"",
        L"  Subgroup GUID: 7516b95f-f776-4464-8c53-06167f40cc99  (Display)",
        L"    Current AC Power Setting Index: 0x00000001",
        L"    Current DC Power Setting Index: 0x00000002",
    }));
    // A block without index lines does not borrow those of the next block.
    const SettingIndexes sleep = ReadSettingIndexes(lines, SleepAfter);
    EXPECT_EQ(sleep.AC, L"");
    EXPECT_EQ(sleep.DC, L"");
    const SettingIndexes hibernate = ReadSettingIndexes(lines, HibernateAfter);
    EXPECT_EQ(hibernate.AC, L"00000384");
    EXPECT_EQ(hibernate.DC, L"00000e10");
}

TEST(PlansVistaQuery, ParsesTheQueryIntoAllSevenSlotsInEveryLanguage) {
    // The same values are expected from all three fixtures, so the parser must not depend on the
    // labels. Durations always come out in English.
    for (const char* fixture : {"vista-query.txt", "vista-query-de.txt", "vista-query-ja.txt"}) {
        ValueTexts ac;
        ValueTexts dc;
        ParseVistaQuery(SplitLines(Fixture(fixture)), ac, dc);
        EXPECT_EQ(ac, (ValueTexts{L"After 10 mins", L"After 20 mins", L"After 30 mins", L"Never",
                                  L"5%", L"100%", L"100"}))
            << fixture;
        EXPECT_EQ(dc, (ValueTexts{L"After 5 mins", L"After 10 mins", L"After 15 mins",
                                  L"After 6 hours", L"5%", L"75%", L"40"}))
            << fixture;
    }
}

TEST(PlansVistaQuery, SleepBlockWorkedValue) {
    // 0x384 is 900 seconds, or 15 minutes; a duration of 0 is shown as "Never".
    const OutputLines lines = SplitLines(plans_test::Output({
        L"    Power Setting GUID: 29f6c1db-86da-48c5-9fdb-f2b67b1f44da  (Sleep after)",
        L"    Current AC Power Setting Index: 0x00000384",
        L"    Current DC Power Setting Index: 0x00000000",
    }));
    ValueTexts ac;
    ValueTexts dc;
    ParseVistaQuery(lines, ac, dc);
    EXPECT_EQ(ac[StandBySlot], L"After 15 mins");
    EXPECT_EQ(dc[StandBySlot], L"Never");
}

TEST(PlansVistaQuery, MissingSettingsReadAsZero) {
    // Without the brightness block slot 6 is 0, whatever was there before.
    std::wstring text = Fixture("vista-query.txt");
    const std::size_t block = text.find(L"aded5e82-b909-4619-9949-f5d71dac0bcb");
    // Changes the first group of the GUID so that the block no longer matches, while its index
    // lines stay in the text. Were the GUID not in the fixture, replace would throw
    // std::out_of_range.
    text.replace(block, 8, L"00000000");
    ValueTexts ac;
    ValueTexts dc;
    ac[BrightnessSlot] = dc[BrightnessSlot] = L"None";
    ParseVistaQuery(SplitLines(text), ac, dc);
    EXPECT_EQ(ac[BrightnessSlot], L"0");
    EXPECT_EQ(dc[BrightnessSlot], L"0");

    for (const std::wstring& output :
         {std::wstring(), std::wstring(L"The scheme does not exist.\r\n")}) {
        ValueTexts emptyAc;
        ValueTexts emptyDc;
        ParseVistaQuery(SplitLines(output), emptyAc, emptyDc);
        // What zero looks like per slot: "Never" for the four durations, "0%" for the two
        // processor limits and a bare "0" for brightness.
        const ValueTexts zero{L"Never", L"Never", L"Never", L"Never", L"0%", L"0%", L"0"};
        EXPECT_EQ(emptyAc, zero);
        EXPECT_EQ(emptyDc, zero);
    }
}

TEST(PlansVistaQuery, NonHexDigitsCountZeroInTheirPlaces) {
    const OutputLines lines = SplitLines(plans_test::Output({
        L"    Power Setting GUID: 893dee8e-2bef-41e0-89c6-b55d0929964c  (Minimum processor state)",
        L"    Current AC Power Setting Index: 0x1z",
        L"    Current DC Power Setting Index: 0xffffffffffffffff",
    }));
    ValueTexts ac;
    ValueTexts dc;
    ParseVistaQuery(lines, ac, dc);
    // The "z" counts as 0 but keeps its place: 1 * 16 + 0 = 16. Sixteen f digits set every bit,
    // which reads as -1 in a signed number.
    EXPECT_EQ(ac[ProcessorSlot], L"16%");
    EXPECT_EQ(dc[ProcessorSlot], L"-1%");
}

} // namespace
