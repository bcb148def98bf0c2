// Maps: the image check, the read and the write of the whole image, the images taken from
// records, scripts and the editor, and the windows linked to a map.
#include "map_fixtures.h"

#include "Platform/StringTable.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;
using MapImage::Verdict;

constexpr uint32_t kMap = 0x10300;

// The map takes MapSpec's defaults, among them MSI 0, which fixes its size once it holds a valid
// image. host must stand before map, whose initialiser uses it.
struct Map : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatMap> map = MakeMap(host, kMap);
    void SetUp() override { ASSERT_NE(map, nullptr); }
};

TEST(MapImageCheck, RefusesWhatIsNoMapAndRepairsTheRest) {
    struct Case {
        const char* what;
        Words image;
        size_t bytes;  // 0: twice the words
        MapImage::Receiver receiver;
        Verdict verdict;
    };
    const Words one = MapWords({10}, {20}, {30});
    // MapWords has already set word 0 to 24, so the added word makes 26 bytes arrive under a
    // stated length of 24.
    Words longer = one;
    longer.push_back(0);
    Words wrongType = one;
    wrongType[5] = 22;
    Words noColumns = MapWords({10}, {}, {});
    const Words current = MapWords({1, 2}, {3}, {4, 5});
    // A receiver gives the two scale types, the image held and whether its size is locked; {}
    // holds no image. A scale must grow strictly unless the flags in word 3 free its own axis:
    // 0x01 or 0x04 does so for the lines, 0x0A for the columns. So the column scale 5, 4 passes
    // under 0x0A but not under 0x01.
    const Case cases[] = {
        {"1 x 1 is 12 words", one, 0, {}, Verdict::Good},
        {"word 0 says 24, 26 bytes come", longer, 0, {}, Verdict::NotAMap},
        {"an odd length", one, 23, {}, Verdict::NotAMap},
        {"a scale type of 22", wrongType, 0, {}, Verdict::NotAMap},
        {"no column", noColumns, 0, {}, Verdict::NotAMap},
        {"the header alone", Words(9, 0), 0, {}, Verdict::NotAMap},
        {"another size under the lock", one, 0, {0, 0, &current, true}, Verdict::NotAMap},
        {"another size without the lock", one, 0, {0, 0, &current, false}, Verdict::Good},
        {"a line scale 100, 100, 200",
         MapWords({100, 100, 200}, {1}, {0, 0, 0}),
         0,
         {},
         Verdict::ScalesNotGrowing},
        {"the same, truncated", MapWords({100, 100, 200}, {1}, {0, 0, 0}, 0x01), 0, {}, Verdict::Good},
        {"the same, majorated", MapWords({100, 100, 200}, {1}, {0, 0, 0}, 0x04), 0, {}, Verdict::Good},
        {"a column scale 5, 4 in column stairs", MapWords({1}, {5, 4}, {0, 0}, 0x0A), 0, {}, Verdict::Good},
        {"a column scale 5, 4, lines truncated",
         MapWords({1}, {5, 4}, {0, 0}, 0x01),
         0,
         {},
         Verdict::ScalesNotGrowing},
    };
    for (const Case& c : cases) {
        // Check may rewrite the image it is given, so each case works on a copy. The byte count is
        // passed separately because 23 bytes fill only 11 words, in which the odd byte would not
        // show.
        Words image = c.image;
        const size_t bytes = c.bytes != 0 ? c.bytes : image.size() * 2;
        if (c.bytes != 0) image.resize(bytes / 2);
        EXPECT_EQ(MapImage::Check(image, bytes, c.receiver), c.verdict) << c.what;
    }
}

TEST(MapImageCheck, TheMachineKeepsItsWordsAndItsHysteresisChoice) {
    struct Case {
        uint16_t held, offered, taken;
    };
    // Bit 0x80, which allows hysteresis, comes from the held image. With it, the lower seven bits
    // are the offer's: held 0xC0 and offered 0x02 give 0x80 | 0x02 = 0x82. Without it the held bit
    // 0x40 decides: held 0x40 stays exactly 0x40, while held 0x00 takes the offer without that
    // bit, so 0x41 becomes 0x01.
    const Case cases[] = {
        {0x00, 0x41, 0x01},  // hysteresis offered to a map that never had it: cleared
        {0x40, 0x02, 0x40},  // a map in hysteresis stays exactly in it
        {0xC0, 0x02, 0x82},  // hysteresis allowed: the new image chooses
        {0x80, 0x45, 0xC5}, {0x81, 0x10, 0x90},
    };
    for (const Case& c : cases) {
        Words current = MapWords({1}, {2}, {3}, c.held);
        // Each source has its own values, so a mix-up shows: words 4, 7 and 8 must come from the
        // held image, and words 5 and 6 from the receiver's types 3 and 4, not from the offered 7
        // and 9.
        current[4] = 0x1111;
        current[7] = 0x7777;
        current[8] = 0x8888;
        Words offered = MapWords({1}, {2}, {9}, c.offered);
        offered[5] = 7;
        offered[6] = 9;
        ASSERT_EQ(MapImage::Check(offered, offered.size() * 2, {3, 4, &current, true}), Verdict::Good);
        EXPECT_EQ(offered[3], c.taken) << std::hex << c.held << " " << c.offered;
        EXPECT_EQ((Words{offered[4], offered[5], offered[6], offered[7], offered[8]}),
                  (Words{0x1111, 3, 4, 0x7777, 0x8888}));
    }
}

TEST_F(Map, ASixteenBySixteenMapIsReadThenOneStepWritesItWhole) {
    const Words image = CountingMap(16, 16);
    // 9 header words, 16 + 16 scale points and 256 cells are 297 words, or 594 bytes. At six bytes
    // a segment that is exactly 99 segments.
    ASSERT_EQ(image[0], 594);
    map->ResetCommState();
    map->RequestRead(RequestMode::Read1);
    map->NextRequest();
    SendImage(*map, image);
    ASSERT_TRUE(map->IsValid());
    EXPECT_EQ(map->Lines(), 16);
    EXPECT_EQ(map->ColumnCount(), 16);
    EXPECT_EQ(map->GetRange(), (CellRange{0, 0, 0, 0}));

    host.sent.clear();
    ASSERT_TRUE(map->StepValueAdd(1));
    map->SetReadMode(RequestMode::Write);
    map->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, FrameAddress::MirrorOpenUsr);
    // The first two bytes of the opening, low byte first, name the object under which the segments
    // then go out. The last two are 0x0300, the low half of kMap.
    const uint16_t word = host.sent[0].data[0] | (host.sent[0].data[1] << 8);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{host.sent[0].data[0], host.sent[0].data[1], 0x00, 0x03}));
    map->OnMirrorOpeningAccepted();
    for (int i = 0; i < 100; ++i) map->NextRequest();
    ASSERT_EQ(host.sent.size(), 101u);
    uint16_t sum = 0;
    Bytes written;
    for (size_t i = 1; i <= 99; ++i) {
        const Bytes segment = DataOf(host.sent[i]);
        ASSERT_EQ(host.sent[i].object, word);
        ASSERT_EQ(segment.size(), 8u);
        // Each segment starts with its byte offset, 0 to 588, followed by six bytes of the image.
        // The sum runs over all eight bytes, offset included, and wraps at 16 bits.
        EXPECT_EQ(segment[0] | (segment[1] << 8), static_cast<int>((i - 1) * 6));
        for (uint8_t b : segment) sum = static_cast<uint16_t>(sum + b);
        written.insert(written.end(), segment.begin() + 2, segment.end());
    }
    EXPECT_EQ(DataOf(host.sent[100]),
              (Bytes{static_cast<uint8_t>(sum & 0xFF), static_cast<uint8_t>(sum >> 8)}));
    EXPECT_EQ(WordImage::FromBytes(written), map->Image());
    EXPECT_EQ(map->Image()[9 + 16 + 16], 2);  // cell (0, 0) went from 1 to 2
    // The reply repeats the sum frame; once it is processed, the write must be neither pending nor
    // running.
    map->ProcessReply(FrameOf(DataOf(host.sent[100])));
    EXPECT_EQ(map->State() & (WritePending | TransferRunning), 0u);
    EXPECT_TRUE(host.lent.empty());
}

TEST_F(Map, AnEditStillToBeWrittenOutlivesTheImageOfAnEarlierRead) {
    const Words before = CountingMap(2, 2);
    map->ResetCommState();
    map->RequestRead(RequestMode::Read1);
    map->NextRequest();
    SendImage(*map, before);
    map->RequestRead(RequestMode::Read1);  // the read of a (re)connection
    // This read has to be under way before the edit. The image it brings is then older than the
    // edit, and taking it would lose the step and make the write send the old cells.
    map->NextRequest();
    ASSERT_TRUE(map->StepValueAdd(1));
    const Words edited = map->Image();
    ASSERT_NE(edited, before);
    map->SetReadMode(RequestMode::Write);
    SendImage(*map, before);  // the machine's image from before the edit
    EXPECT_EQ(map->Image(), edited);
    EXPECT_TRUE(map->State() & WritePending) << "the edit is still to be written";
    host.sent.clear();
    map->NextRequest();
    map->OnMirrorOpeningAccepted();
    // The image has 17 words, or 34 bytes: six segments and the sum, so ten turns are enough. The
    // loop below skips the opening and the last frame, and the resize cuts anything beyond the 34
    // bytes.
    for (int i = 0; i < 10; ++i) map->NextRequest();
    Bytes written;
    for (size_t i = 1; i + 1 < host.sent.size(); ++i) {
        const Bytes segment = DataOf(host.sent[i]);
        written.insert(written.end(), segment.begin() + 2, segment.end());
    }
    written.resize(edited.size() * 2);
    EXPECT_EQ(WordImage::FromBytes(written), edited) << "the write carries the edit";
}

TEST_F(Map, AReceivedImageThatIsNoMapIsAskedAgainFiveTimesThenTheMapIsDamaged) {
    Words bad = CountingMap(2, 2);
    bad[5] = 30;  // no value type
    map->ResetCommState();
    map->RequestRead(RequestMode::Read1);
    // The first answer and five repeats make six refusals; the communication error is checked
    // after the sixth.
    for (int attempt = 1; attempt <= 6; ++attempt) {
        // Each refusal asks for the image again at the next turn.
        map->NextRequest();
        SendImage(*map, bad);
        EXPECT_EQ(map->LastStatus(), ItemStatus::BadValue) << attempt;
        EXPECT_EQ(map->IsValid(), false);
    }
    EXPECT_TRUE(map->CommunicationError());
    EXPECT_TRUE(map->State() & Error);
}

TEST_F(Map, ARecordKeepsTheSizeOnceValidUnlessMsiAllowsAnother) {
    // The first image may have any size, as none is held. From then on a record must also be 2 x
    // 3, so the one of 2 x 4 is refused and the old image stays.
    GiveImage(*map, CountingMap(2, 3));
    ASSERT_TRUE(map->IsValid());
    ValueRecord wider = ImageBytes(CountingMap(2, 4));
    EXPECT_EQ(map->SetValueRecord(wider), RecordResult::Refused);
    EXPECT_EQ(map->ColumnCount(), 3);

    // An action library may always resize.
    OwnedBuffer script = OwnedBuffer::Bytes(ImageBytes(CountingMap(2, 4)));
    EXPECT_EQ(map->ScriptSetValue(script), Script::Done);
    EXPECT_EQ(map->ColumnCount(), 4);

    FakeItemHost other;
    auto resizable = MakeMap(other, kMap, "M", {.msi = 1});
    GiveImage(*resizable, CountingMap(2, 3));
    ValueRecord taller = ImageBytes(CountingMap(3, 3));
    EXPECT_EQ(resizable->SetValueRecord(taller), RecordResult::Changed);
    EXPECT_EQ(resizable->Lines(), 3);
}

TEST_F(Map, ATakenImageCarriesTheItemsScaleTypesAndCountsAsSetLocally) {
    FakeItemHost other;
    auto typed = MakeMap(other, kMap, "M", {.lineScaleType = ValueType::Phase, .columnScaleType = 7});
    Words image = CountingMap(2, 2);
    image[5] = 12;
    image[6] = 13;
    GiveImage(*typed, image);
    EXPECT_EQ(typed->Image()[5], ValueType::Phase);
    EXPECT_EQ(typed->Image()[6], 7);
    EXPECT_TRUE(typed->State() & SetLocally);
    EXPECT_FALSE(typed->State() & FromMachine);
    EXPECT_EQ(typed->OriginalImage(), typed->Image());
}

TEST_F(Map, AnImageTakenFromAPasteALibraryOrTheEditorIsAChangeNotYetStored) {
    struct Case {
        const char* what;
        Words image;
        bool (*take)(CCorvDatMab&, const Words&);
        bool unsaved;
    };
    // Whatever is not Refused counts as taken, because pasting the same image again is accepted
    // too, yet must not mark the map as changed.
    const auto record = [](CCorvDatMab& m, const Words& w) {
        ValueRecord r = ImageBytes(w);
        return m.SetValueRecord(r) != RecordResult::Refused;
    };
    const auto script = [](CCorvDatMab& m, const Words& w) {
        OwnedBuffer b = OwnedBuffer::Bytes(ImageBytes(w));
        return m.ScriptSetValue(b) == Script::Done;
    };
    const auto editor = [](CCorvDatMab& m, const Words& w) { return m.AcceptEditorImage(w) >= 0; };
    const Case cases[] = {
        {"a pasted record", CountingMap(2, 2, 7), record, true},
        {"a library's image", CountingMap(2, 2, 7), script, true},
        {"the editor's image", CountingMap(2, 2, 7), editor, true},
        {"the same image pasted again", CountingMap(2, 2), record, false},
    };
    for (const Case& c : cases) {
        FakeItemHost other;
        auto taker = MakeMap(other, kMap);
        GiveImage(*taker, CountingMap(2, 2));
        taker->ClearChanges();  // the TuneWare holds this image
        ASSERT_TRUE(c.take(*taker, c.image)) << c.what;
        EXPECT_EQ(taker->IsChanged(), c.unsaved) << c.what;
    }
}

TEST_F(Map, BadScalesAreTakenOnlyWhereTheMapMayBeUsed) {
    // The line scale 100, 100 does not grow and no flag excuses it. The map of level 2, on a host
    // that requires 3, refuses it; the fixture's map, of level 7, takes it and marks this in its
    // State.
    const Words flat = MapWords({100, 100}, {1}, {5, 6});
    FakeItemHost other;
    other.requiredLevels[5] = 3;
    auto guarded = MakeMap(other, kMap, "M", {.level3 = 2});
    ValueRecord record = ImageBytes(flat);
    EXPECT_EQ(guarded->SetValueRecord(record), RecordResult::Refused);
    ValueRecord again = ImageBytes(flat);
    EXPECT_EQ(map->SetValueRecord(again), RecordResult::Changed);
    EXPECT_TRUE(map->State() & ScalesNotGrowing);
}

TEST_F(Map, SettingAWordToItsValueChangesNothing) {
    GiveImage(*map, CountingMap(2, 2));
    map->ClearChanges();
    // The cell lies behind 9 header words, 2 + 2 scale points and three other cells, so the index
    // is 16, the last word of the image.
    const int cell = MapImage::IndexOf(map->Image(), 1, 1);
    EXPECT_FALSE(map->SetWord(cell, map->Image()[static_cast<size_t>(cell)]));
    EXPECT_FALSE(map->IsCellEditable(1, 1));
    EXPECT_EQ(map->State() & SetLocally, 0u);
    // 0x10000 does not fit a word; cut to 16 bits it would write 0, so it must be refused.
    EXPECT_FALSE(map->SetWord(cell, 0x10000));
    EXPECT_TRUE(map->SetWord(cell, 77));
    EXPECT_TRUE(map->IsCellEditable(1, 1));
    EXPECT_FALSE(map->IsCellEditable(0, 1));
}

TEST_F(Map, TheEditorsImageIsTakenOnlyWithGrowingScalesAndTheEditorIsDetached) {
    RecordingWindows windows;
    GiveImage(*map, CountingMap(2, 2));
    map->AddSupervisor(SupervisionList::Edit, 4);
    map->LinkEditor(&windows.editor);
    // A falling line scale gives -1 and leaves the editor linked, so editing can go on. Only the
    // taken image detaches it and raises the Edit event that the supervisor was added for.
    EXPECT_EQ(map->AcceptEditorImage(MapWords({200, 100}, {1, 2}, {0, 0, 0, 0})), -1);
    EXPECT_EQ(map->Editor(), &windows.editor);
    EXPECT_EQ(map->AcceptEditorImage(MapWords({100, 200}, {100, 200}, {9, 9, 9, 9})), 1);
    EXPECT_EQ(map->Editor(), nullptr);
    EXPECT_EQ(host.Count(ItemEvent::Edit), 1);
    EXPECT_EQ(map->Image()[13], 9);
}

TEST_F(Map, AMapDestroyedWhileItsEditorRunsEndsTheEditorAndIsNotTouchedAgain) {
    RecordingWindows windows;
    RecordingWindows::Scope scope(windows);
    GiveImage(*map, CountingMap(2, 2));
    // With the view open as well, the map's destruction has to end two windows: the editor through
    // EndForItemGone and the view through Close.
    map->Show3DView();
    windows.whileEditing = [&](CCorvDatMab&) {
        map.reset();  // the TuneWare closes under the editor
        return false;
    };
    // map is emptied during the call, so the call goes through a plain pointer. EditModal must
    // come back with 0 without reading a member of the destroyed map.
    CCorvDatMab* raw = map.get();
    EXPECT_EQ(raw->EditModal(-1, -1), 0);
    EXPECT_EQ(windows.editor.endedForItemGone, 1);
    EXPECT_EQ(windows.view.calls.back(), "Close");
}

TEST_F(Map, TheThreeDViewFollowsTheImageAndClosesOnOneItCannotDraw) {
    RecordingWindows windows;
    RecordingWindows::Scope scope(windows);
    GiveImage(*map, CountingMap(2, 2));
    map->Show3DView();
    ASSERT_EQ(map->View3D(), &windows.view);
    windows.view.calls.clear();
    map->Show3DView();
    EXPECT_EQ(windows.view.calls, (std::vector<std::string>{"ShowAndFocus"}));
    windows.view.calls.clear();
    GiveImage(*map, CountingMap(2, 2, 5));
    // The selection is marked as the new image is laid out, then the whole view is rebuilt.
    const std::vector<std::string> rebuilt = {"LoadTable", "BuildMesh", "SetLineAxisLabels",
                                              "SetColumnAxisLabels", "MarkSelection"};
    ASSERT_GE(windows.view.calls.size(), rebuilt.size());
    // Only the last five calls are compared, because the selection may also be marked earlier. The
    // count after it makes sure that the table is loaded only once for the new image.
    EXPECT_EQ(std::vector<std::string>(windows.view.calls.end() - 5, windows.view.calls.end()), rebuilt);
    EXPECT_EQ(std::count(windows.view.calls.begin(), windows.view.calls.end(), "LoadTable"), 1);
    windows.view.calls.clear();
    map->SetTitleText(QStringLiteral("Fuel"), 0, TextPart::Text);
    EXPECT_EQ(windows.view.calls, (std::vector<std::string>{"UpdateTitle"}));
    windows.view.refuse = true;
    // LoadTable now answers false, so the map closes the view and drops its link instead of
    // leaving the old image on show.
    GiveImage(*map, CountingMap(2, 2, 9));
    EXPECT_EQ(windows.view.calls.back(), "Close");
    EXPECT_EQ(map->View3D(), nullptr);

    windows.view.refuse = false;
    map->Show3DView();
    map->SetShown(false);
    EXPECT_EQ(map->View3D(), nullptr);
    EXPECT_EQ(windows.view.calls.back(), "Close");
}

TEST_F(Map, LibrariesReachTheOpenEditorAndTheAxes) {
    RecordingWindows windows;
    GiveImage(*map, CountingMap(1, 1));
    OwnedBuffer none;
    EXPECT_EQ(map->ScriptGetEditorImage(none), Script::NotAcceptable);
    // The working image is 1 x 2 while the map holds 1 x 1, so the result shows that a library
    // gets the editor's copy.
    windows.editor.working = CountingMap(1, 2);
    windows.editor.lineId = 0x10005;
    map->LinkEditor(&windows.editor);
    OwnedBuffer image;
    ASSERT_EQ(map->ScriptGetEditorImage(image), Script::Done);
    EXPECT_EQ(image.Data(), ImageBytes(CountingMap(1, 2)));
    OwnedBuffer line;
    ASSERT_EQ(map->ScriptGetEditorLineScaleId(line), Script::Done);
    EXPECT_EQ(line.Int(), 0x10005);
    OwnedBuffer open;
    ASSERT_EQ(map->ScriptIsEditorOpen(open), Script::Done);
    EXPECT_EQ(open.Int(), 1);
    // windows ends with this test, but the map lives on in the fixture. A link left in place would
    // let the map's destruction reach an editor that no longer exists.
    map->DetachEditor();

    // The two ids differ only in bit 16. The one without it is refused as an axis with NoObject;
    // the other is accepted, and its variable then lists the map among its users.
    auto speed = MakeVariable(host, 0x10010, "ENGINE_SPEED");
    auto system = MakeVariable(host, 0x00010, "VSYS_SPEED");
    OwnedBuffer sys = OwnedBuffer::Integer(0x00010);
    EXPECT_EQ(map->ScriptSetXAxisId(sys), Script::NoObject);
    OwnedBuffer usr = OwnedBuffer::Integer(0x10010);
    EXPECT_EQ(map->ScriptSetXAxisId(usr), Script::Done);
    EXPECT_EQ(map->XAxisId(), 0x10010);
    EXPECT_EQ(speed->XAxisUsers(), (std::vector<uint32_t>{kMap}));
    OwnedBuffer get;
    ASSERT_EQ(map->ScriptGetXAxisId(get), Script::Done);
    EXPECT_EQ(get.Int(), 0x10010);
}

TEST_F(Map, TheInterpolationTextsFollowWordThree) {
    struct Case {
        uint16_t flags;
        int x, y;
    };
    // The x text follows bits 0x01, 0x04 and 0x10, the y text 0x02, 0x08 and 0x20. In these rows
    // each further bit raises its axis by one: 0x15 gives 17600 + 3 for x and leaves y at 17600.
    // Bit 0x40 sets both to 17604.
    const Case cases[] = {
        {0x00, 17600, 17600}, {0x01, 17601, 17600}, {0x05, 17602, 17600}, {0x15, 17603, 17600},
        {0x2A, 17600, 17603}, {0x0A, 17600, 17602}, {0x40, 17604, 17604}, {0x02, 17600, 17601},
    };
    for (const Case& c : cases) {
        // A new map for each case lets the flags through as offered. A map already holding an
        // image without 0x80 and 0x40 would clear 0x40 from the next one, and that case would not
        // reach 17604.
        FakeItemHost other;
        auto m = MakeMap(other, kMap, "M", {.msi = 1});
        GiveImage(*m, MapWords({1}, {1}, {1}, c.flags));
        EXPECT_EQ(m->GetXInterpolationText(), LoadResString(c.x)) << c.flags;
        EXPECT_EQ(m->GetYInterpolationText(), LoadResString(c.y)) << c.flags;
    }
    EXPECT_EQ(LoadResString(17601), QStringLiteral("Without interpolation, trucated input"));
}
}  // namespace
