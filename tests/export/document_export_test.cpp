/*
 * Tests the HTML and RTF exports of one fixed list of messages. Each message text holds markup,
 * RTF syntax, Windows-1252 letters and mixed line breaks. Each document is written to a file and
 * read back through an external reader: an html5lib script for HTML, and unrtf plus a script for
 * RTF. The JSON they return is compared with what the messages must show. Direct tests of
 * EscapeHtml and EscapeRtf cover each character class, and one test checks that the HTML is valid
 * UTF-8 with no outside references.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document_reader.h"
#include "export/html_export.h"
#include "export/message_export.h"
#include "export/rtf_export.h"
#include "message_list_fill.h"
#include "platform/codepage.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {
namespace {

// One message as the fixture adds it: image tells received from sent, and date and time are
// dd.mm.yyyy and hh:mm:ss texts.
struct Message {
  int image;
  std::string caption;  // Windows-1252, as the list holds them
  std::string date;
  std::string time;
  std::string text;
};

// Texts that break a careless writer: markup, RTF's own characters, the code page's letters,
// line breaks of every kind, a tab and a control character.
const std::vector<Message> kMessages = {
    {kReceivedImage, "J\xFCrgen <b>&amp;</b>", "07.01.2002", "10:15:06",
     "Gr\xFC\xDF"
     "e \x80 5 \x84Hallo\x93!\r\nZweite Zeile"},
    {kSentImage, "+49 170 1234567", "06.01.2002", "09:00:00",
     "<script>alert(1)</script> & \"quotes\" 'single'"},
    {kReceivedImage, "{Bob} \\\\server", "31.12.2001", "23:59:58",
     "a\\b {c} }{\n\\par line\rend\ttab"},
    {kSentImage, "Eve", "01.01.2002", "00:00:00", ""},
};

// The HTML export as html5lib reads it (see read_html_export.py).
nlohmann::json ReadHtml(const std::string& path) {
  // Runs the Python HTML reader on the file and returns its JSON.
  return testing::ReadDocument({MERVATIL_PYTHON, MERVATIL_HTML_READER, path});
}

// What a reader sees of a line break in HTML: CR LF and CR become LF.
std::string HtmlLines(std::string text) {
  // "a\r\nb\rc" becomes "a\nb\nc"; skipping the LF after a CR keeps CR LF from giving two line
  // breaks.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

class DocumentExportTest : public ::testing::Test {
 protected:
  // With sorting off, the list keeps kMessages order, so message i of a read document matches
  // kMessages[i].
  DocumentExportTest() {
    list_.SetSortType(SortType::None);
    for (const Message& m : kMessages)
      testing::AddMessage(list_, m.image, m.caption, m.date, m.time, m.text);
  }

  std::string Write(const std::string& name, const std::string& document) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << document;
    return path;
  }

  // The folder text and export moment that the summary line names; the summary shows the moment as
  // date and time.
  const ExportContext heading_{"/home/anna/Nokia \xC3\xA4/Mail", {2026, 12, 17, 4, 30, 0}};
  MessageList list_;
  testing::TempFolder folder_;
};

TEST_F(DocumentExportTest, AnHtml5ParserFindsEveryMessageAsWritten) {
  MERVATIL_SKIP_UNLESS_POSIX("a POSIX shell to start html5lib and unrtf");
  const std::string path = Write("messages.html", HtmlDocument(list_, heading_));
  const nlohmann::json read = ReadHtml(path);
  EXPECT_EQ(read["title"], "SMS messages");
  EXPECT_EQ(read["summary"],
            "4 messages from /home/anna/Nokia \xC3\xA4/Mail, exported on 17.12.2026 at "
            "04:30:00.");
  // No script elements and no links found means the markup inside captions and texts was escaped.
  EXPECT_EQ(read["scripts"], 0);
  EXPECT_EQ(read["links"], 0);
  ASSERT_EQ(read["messages"].size(), kMessages.size());
  for (std::size_t i = 0; i < kMessages.size(); ++i) {
    const Message& m = kMessages[i];
    const nlohmann::json& got = read["messages"][i];
    const bool received = m.image == kReceivedImage;
    EXPECT_EQ(got["class"], received ? "message received" : "message sent") << i;
    EXPECT_EQ(got["direction"], received ? "Received from" : "Sent to") << i;
    EXPECT_EQ(got["caption"], Cp1252ToUtf8(m.caption)) << i;
    EXPECT_EQ(got["date"], m.date) << i;
    EXPECT_EQ(got["time"], m.time) << i;
    // The datetime attribute reorders dd.mm.yyyy into yyyy-mm-dd and adds "T" and the time.
    EXPECT_EQ(got["datetime"], m.date.substr(6, 4) + "-" + m.date.substr(3, 2) + "-" +
                                   m.date.substr(0, 2) + "T" + m.time)
        << i;
    // Texts are compared after HtmlLines, because the parser normalizes CR and CR LF to LF.
    EXPECT_EQ(got["text"], HtmlLines(Cp1252ToUtf8(m.text))) << i;
  }
}

// A name given in Unicode keeps every character in the UTF-8 HTML; RTF, in its code page,
// shows "?" where the code page lacks one.
TEST_F(DocumentExportTest, HtmlKeepsNamesInEveryScript) {
  list_.SetUnicodeCaption(list_.ItemAt(0), "\xC5\x81ukasz <\xF0\x9F\x98\x80>");
  // The RTF check runs before the skip, so it runs on every platform: each character missing from
  // the code page shows as one "?".
  EXPECT_NE(RtfDocument(list_, heading_).find("?ukasz <?>"), std::string::npos);
  MERVATIL_SKIP_UNLESS_POSIX("a POSIX shell to start html5lib and unrtf");
  const nlohmann::json read = ReadHtml(Write("names.html", HtmlDocument(list_, heading_)));
  EXPECT_EQ(read["messages"][0]["caption"], "\xC5\x81ukasz <\xF0\x9F\x98\x80>");
}

TEST_F(DocumentExportTest, HtmlIsSelfContainedUtf8ThatPrintsWell) {
  const std::string html = HtmlDocument(list_, heading_);
  // The document must begin with this exact head, so the charset is declared before any text.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0),
            0u);
  EXPECT_NE(html.find("@media print"), std::string::npos);
  // No outside address, source, link, style URL or import may appear, so the file shows the same
  // offline.
  for (const char* outside : {"http:", "https:", "src=", "href=", "url(", "@import"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  // ReplaceInvalidUtf8 leaves the document unchanged only if it is already valid UTF-8.
  EXPECT_EQ(ReplaceInvalidUtf8(html), html);
}

TEST(HtmlEscapeTest, EscapesMarkupAndReplacesWhatHtmlForbids) {
  EXPECT_EQ(EscapeHtml("<a href='x'>\"&\"</a>"),
            "&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt;");
  EXPECT_EQ(EscapeHtml(std::string("a\x01"
                                   "b\x7F"
                                   "c\0d",
                                   7)),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD"
            "c\xEF\xBF\xBD"
            "d");
  // Tab, CR, LF and a two-byte letter stay, while the C1 control U+0081 is replaced, which
  // XmlAttributeValue keeps.
  EXPECT_EQ(EscapeHtml("\t\r\n\xC3\xA4\xC2\x81"), "\t\r\n\xC3\xA4\xEF\xBF\xBD");
  // A stray continuation byte and a cut-off sequence: one U+FFFD per byte, the rest kept.
  EXPECT_EQ(EscapeHtml("\x80<\xC3"), "\xEF\xBF\xBD&lt;\xEF\xBF\xBD");
}

TEST_F(DocumentExportTest, AnEmptyListGivesAValidDocumentWithoutMessages) {
  MERVATIL_SKIP_UNLESS_POSIX("a POSIX shell to start html5lib and unrtf");
  MessageList empty;
  const std::string path = Write("empty.html", HtmlDocument(empty, heading_));
  const nlohmann::json read = ReadHtml(path);
  EXPECT_EQ(read["messages"].size(), 0u);
  // Even with no messages, the summary still begins with the count "0 messages from".
  EXPECT_EQ(read["summary"].get<std::string>().rfind("0 messages from", 0), 0u);
}

// The RTF export as a word processor shows it: unrtf's rendering (see read_rtf_export.py).
nlohmann::json ReadRtf(const std::string& path) {
  // unrtf renders the RTF and the script reports its text and its bold runs as JSON.
  return testing::ReadDocument({MERVATIL_PYTHON, MERVATIL_RTF_READER, MERVATIL_UNRTF, path});
}

TEST_F(DocumentExportTest, AnRtfReaderFindsEveryMessageAsWritten) {
  MERVATIL_SKIP_UNLESS_POSIX("a POSIX shell to start html5lib and unrtf");
  const std::string path = Write("messages.rtf", RtfDocument(list_, heading_));
  const nlohmann::json read = ReadRtf(path);
  // The title and summary, then each message as caption, "date / time" line, text and a blank
  // line.
  std::string expected =
      "SMS messages\n4 messages from /home/anna/Nokia \xC3\xA4/Mail, exported on 17.12.2026 "
      "at 04:30:00.\n\n";
  std::vector<std::string> bold = {"SMS messages"};
  for (const Message& m : kMessages) {
    const std::string caption =
        (m.image == kReceivedImage ? "Message from: " : "Message to: ") + Cp1252ToUtf8(m.caption);
    const std::string text = HtmlLines(Cp1252ToUtf8(m.text));
    expected += caption + "\n" + m.date + " / " + m.time + "\n" + text + "\n\n";
    bold.push_back(caption);
  }
  // unrtf fills a tab with fixed blanks up to the next tab stop.
  std::string text = read["text"];
  // Each run of no-break spaces is replaced by one tab, undoing unrtf's padding so the text
  // matches the tabs in the messages.
  for (std::size_t blank; (blank = text.find("\xC2\xA0")) != std::string::npos;) {
    std::size_t end = blank;
    while (text.compare(end, 2, "\xC2\xA0") == 0) end += 2;
    text.replace(blank, end - blank, "\t");
  }
  EXPECT_EQ(text, expected);
  // The title and every caption, and only these, must be bold.
  EXPECT_EQ(read["bold"], bold);
}

TEST(RtfEscapeTest, EscapesTheSyntaxAndWritesHighBytesAsHex) {
  // Backslash and braces get a backslash; bytes 0x80 and above and control bytes are written as \'
  // with two lowercase hex digits; line breaks become \line and tabs \tab.
  EXPECT_EQ(EscapeRtf("a\\b{c}"), "a\\\\b\\{c\\}");
  EXPECT_EQ(EscapeRtf("\xE4\x80\x01"), "\\'e4\\'80\\'01");
  EXPECT_EQ(EscapeRtf("1\r\n2\n3\r4\t5"), "1\\line 2\\line 3\\line 4\\tab 5");
}

}  // namespace
}  // namespace mervatil
