// Buffers and lists of values under their file dialogs: the TuneWare may close meanwhile.
#include "Platform/Prompts.h"
#include "kind_fixtures.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {
constexpr uint32_t kTable = 0x10100;

// A chooser during which the TuneWare closes.
struct ClosingPrompts final : Prompts {
    std::function<void()> close;
    QString answer;
    Answer Box(const QString&, int, const QString&) override { return Answer::Ok; }
    QString OpenFile(const QString&, const QString&, const QString&) override {
        close();
        return answer;
    }
    QString SaveFile(const QString&, const QString&, const QString&, const QString& defaultSuffix) override {
        close();
        return WithDefaultSuffix(answer, defaultSuffix);
    }
    QString Folder(const QString&, const QString&) override { return {}; }
    int Menu(const std::vector<MenuChoice>&) override { return 0; }
};

TEST(ExchangeDialogs, ABufferGoneUnderItsDialogIsNotTouchedAgain) {
    QTemporaryDir dir;
    FakeItemHost host;
    auto buffer = MakeMultiValue<CCorvDatBuf>(host, kTable);
    ValueRecord record = ImageBytes(ImageOf({1, 2, 3}));
    ASSERT_EQ(buffer->SetValueRecord(record), RecordResult::Changed);
    QFile file(dir.filePath("old.TAG.Buf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const Bytes bytes = ImageBytes(ImageOf({4, 5, 6}));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    ClosingPrompts closing;
    closing.close = [&] {
        host.items.erase(kTable);
        buffer.reset();
    };
    SetPrompts(&closing);
    closing.answer = dir.filePath("new");
    CCorvDatBuf* raw = buffer.get();
    EXPECT_FALSE(raw->ExportBuffer());
    EXPECT_FALSE(QFile::exists(dir.filePath("new.TAG.Buf")));

    buffer = MakeMultiValue<CCorvDatBuf>(host, kTable);
    closing.answer = dir.filePath("old.TAG.Buf");
    raw = buffer.get();
    EXPECT_FALSE(raw->ImportBuffer());
    SetPrompts(nullptr);
}
}  // namespace
