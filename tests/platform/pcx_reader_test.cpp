// The picture reader: where run and single-byte pixels land, which bytes are
// colours, where decoding stops, and what a missing or broken file gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "tests/support/raised_error.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

// Checks readPicture by building PCX streams in memory, saving them to a scratch folder and
// reading the pixels back from page 0. An Encoder collects the bytes, the fixture's write puts
// them on disk and returns the path, and a test then either looks up pixels with at or catches the
// raised ServiceError with readError. A stream meant to succeed must encode at least Pixels
// pixels, since one that ends early is refused; hence the long filler runs of 242, which read as
// attribute 0.
constexpr int Pixels = ScreenWidth * ScreenHeight;

// Encoded pixel bytes after a zeroed 128-byte header.
struct Encoder {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(128, 0);

    // A run is two bytes, 192 plus the count and then the value, and 192 + 63 = 255 is the largest
    // header a byte can hold. So run(100, 242) appends 255, 242, 229, 242, and a count of 0
    // appends nothing.
    Encoder& run(int count, int value) {  // split into runs of at most 63
        while (count > 0) {
            int part = std::min(count, 63);
            bytes.push_back(static_cast<std::uint8_t>(192 + part));
            bytes.push_back(static_cast<std::uint8_t>(value));
            count -= part;
        }
        return *this;
    }
    // The byte goes in unescaped, so a value above 192 is taken by the reader as a run header. The
    // case with the missing value byte relies on this: single(0xC1) announces a run of 1 and
    // nothing follows.
    Encoder& single(int value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    // Counts from the start of the file, header included, so it is 128 before any pixel is added
    // and names the place where the next byte will land.
    std::size_t offset() const { return bytes.size(); }
};

class PcxReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<HeadlessBackend>();
        installBackend(std::move(owned));
        openScreen();
    }

    std::string write(const Encoder& picture, const std::string& name = "default.pcx") {
        const std::string path = folder / name;
        // Building the string from iterators keeps the zero bytes of the header, where a C string
        // would end at the first one.
        testing::writeBytes(path, std::string(picture.bytes.begin(), picture.bytes.end()));
        return path;
    }

    // Reads the picture and returns the error it raised (code 0 when none).
    static ServiceError readError(const std::string& path) {
        return testing::raisedError([&] { readPicture(path); });
    }

    static std::uint8_t at(int x, int y) { return pixelAt(0, x, y); }

    testing::ScratchFolder folder;
};

TEST_F(PcxReaderTest, ARunCarriesOnAcrossTheRowEnd) {
    Encoder picture;
    // The 244 run covers pixels 318 to 322 counted from the top left: two end row 0 and three
    // begin row 1. Run value 244 reads as attribute 14.
    picture.run(318, 242).run(5, 244).run(Pixels - 323, 242);
    readPicture(write(picture));
    EXPECT_EQ(at(317, 0), 0);
    for (auto [x, y] : {std::pair{318, 0}, {319, 0}, {0, 1}, {1, 1}, {2, 1}}) {
        EXPECT_EQ(at(x, y), 14) << x << "," << y;
    }
    EXPECT_EQ(at(3, 1), 0);
}

TEST_F(PcxReaderTest, RunValuesGoThroughTheColourTableAndSingleBytesAreDrawnAsTheyAre) {
    // Entry i belongs to run value 241 + i, so 244 gives 14, while 250 to 255 give 0.
    const int expected[15] = {11, 0, 0, 14, 10, 12, 8, 7, 3, 0, 0, 0, 0, 0, 0};
    Encoder picture;
    for (int v = 241; v <= 255; ++v) picture.run(1, v);
    for (int v = 0; v <= 15; ++v) picture.single(v);
    // 15 runs of one pixel and 16 single bytes make 31 pixels, so the filler supplies the other
    // 63969.
    picture.run(Pixels - 31, 242);
    readPicture(write(picture));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(at(i, 0), expected[i]) << "run value " << 241 + i;
    for (int v = 0; v <= 15; ++v) EXPECT_EQ(at(15 + v, 0), v) << "single byte " << v;
}

TEST_F(PcxReaderTest, ARunOfAnAttributeValueIsThatAttribute) {
    // Image tools write a repeated pixel of value 0..15 as a run.
    Encoder picture;
    picture.run(3, 7).run(2, 0).run(1, 15).run(Pixels - 6, 242);
    readPicture(write(picture));
    const int expected[6] = {7, 7, 7, 0, 0, 15};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(at(x, 0), expected[x]) << x;
}

TEST_F(PcxReaderTest, DataAfterTheLastPixelAreNeverRead) {
    Encoder picture;
    // This run starts at pixel 63990, which is (310, 199), so 10 of its 63 pixels fit on the page.
    picture.run(Pixels - 10, 242).run(63, 244);   // the last run spills past the picture and is finished
    picture.single(192).run(5, 100).single(255);  // nothing here is a colour; none of it is looked at
    readPicture(write(picture));
    EXPECT_EQ(at(309, 199), 0);
    EXPECT_EQ(at(310, 199), 14);
    EXPECT_EQ(at(319, 199), 14);
}

// Pictures that are refused, with the code and what the detail must name.
struct RefusedCase {
    const char* name;
    // Receives the file offset of the faulty byte. It stays 0 where data are missing, and the test
    // then skips the offset check.
    void (*build)(Encoder&, std::size_t& badOffset);
    int code;
    const char* detail;  // besides the file name
};

const RefusedCase refusedCases[] = {
    {"byte 192 is a single pixel, not a run",
     [](Encoder& e, std::size_t& bad) {
         e.run(10, 242);
         // Ten pixels take one run of two bytes, so the fault lies at 128 + 2 = 130.
         bad = e.offset();
         e.single(192).run(Pixels, 242);
     },
     5, "byte offset"},
    {"single byte 16 is no colour",
     [](Encoder& e, std::size_t& bad) {
         bad = e.offset();
         e.single(16).run(Pixels, 242);
     },
     5, "byte offset"},
    {"run value 16..240 is no colour",
     [](Encoder& e, std::size_t& bad) {
         e.run(4, 242);
         // The run header itself is valid and its value is not, so the expected offset is one past
         // the header: 130 + 1 = 131.
         bad = e.offset() + 1;
         e.run(2, 240).run(Pixels, 242);
     },
     5, "byte offset"},
    {"the data end before the last pixel", [](Encoder& e, std::size_t&) { e.run(100, 242); }, 62,
     "100 of its 64000 pixels"},
    {"a run's value byte is missing", [](Encoder& e, std::size_t&) { e.run(Pixels - 1, 242).single(0xC1); }, 62,
     "63999 of its 64000 pixels"},
    {"shorter than the header", [](Encoder& e, std::size_t&) { e.bytes.resize(50); }, 62, "50 bytes"},
};

TEST_F(PcxReaderTest, BrokenPicturesAreRefusedNamingTheFileAndTheFault) {
    for (const RefusedCase& c : refusedCases) {
        Encoder picture;
        std::size_t bad = 0;
        c.build(picture, bad);
        std::string path = write(picture);
        ServiceError error = readError(path);
        EXPECT_EQ(error.code, c.code) << c.name;
        EXPECT_NE(error.detail.find(path), std::string::npos) << c.name << ": " << error.detail;
        EXPECT_NE(error.detail.find(c.detail), std::string::npos) << c.name << ": " << error.detail;
        if (bad != 0) {
            // The closing colon keeps a longer number from matching, as 1280 would for 128.
            EXPECT_NE(error.detail.find("byte offset " + std::to_string(bad) + ":"), std::string::npos)
                << c.name << ": " << error.detail;
        }
    }
}

TEST_F(PcxReaderTest, AMissingPictureIsReportedAndNotCreated) {
    const std::string path = folder / "default.pcx";
    ServiceError error = readError(path);
    EXPECT_EQ(error.code, 53);
    EXPECT_EQ(error.detail, path + ": file not found");
    EXPECT_FALSE(fs::exists(path));

    // With the parent folder absent as well, the code is 76 instead of 53.
    error = readError(folder / "no such folder/default.pcx");
    EXPECT_EQ(error.code, 76);
}

TEST_F(PcxReaderTest, AFolderInPlaceOfThePictureIsAFileError) {
    fs::create_directory(folder / "default.pcx");
    ServiceError error = readError(folder / "default.pcx");
    EXPECT_NE(error.code, 0);
    EXPECT_NE(error.detail.find("default.pcx"), std::string::npos) << error.detail;
}

}  // namespace
}  // namespace tessel
