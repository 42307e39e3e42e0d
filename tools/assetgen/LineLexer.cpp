/*
 * Scans a line once from left to right, with pos_ as the cursor the helpers share and advance. The
 * main loop skips spaces, stops at a comment or the end, and otherwise reads one token, which is a
 * quoted string, a bare word or a key with its list. The first failure is kept in error_, which
 * ends the loops; the result then carries the message and no tokens.
 */
#include "LineLexer.h"

namespace assetgen {
namespace {

// Counting '\r' as a space lets lines with CRLF endings pass.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

class Lexer {
public:
    explicit Lexer(std::string_view line) : line_(line) {}

    LexedLine run() {
        LexedLine out;
        while (error_.empty()) {
            skipSpaces();
            // Tested only between tokens, so the '#' in a=#fff stays text.
            if (atEnd() || peek() == '#') break;
            out.tokens.push_back(token());
        }
        out.error = error_;
        if (!error_.empty()) out.tokens.clear();
        return out;
    }

private:
    bool atEnd() const { return pos_ >= line_.size(); }
    char peek() const { return line_[pos_]; }
    void skipSpaces() {
        while (!atEnd() && isSpace(peek())) ++pos_;
    }

    Token token() {
        Token t;
        if (peek() == '"') {
            t.items.push_back(quoted());
            endOfToken();
            return t;
        }
        // Commas split only the lists after a key, so a positional 1,2 is one word.
        std::string word = bare("=");
        if (!atEnd() && peek() == '=') {
            ++pos_;
            t.key = word;
            // Once error_ is set, list() below reads nothing.
            if (t.key.empty()) fail("'=' without a key before it");
            list(t.items);
        } else {
            t.items.push_back(Item{word, false});
        }
        return t;
    }

    void list(std::vector<Item>& items) {
        while (error_.empty()) {
            if (!atEnd() && peek() == '"')
                items.push_back(quoted());
            else
                items.push_back(Item{bare(","), false});
            if (atEnd() || peek() != ',') break;
            ++pos_;
        }
        // key= alone is an error, while key="" is an explicit empty value and key=a, ends in an
        // empty item.
        if (error_.empty() && items.size() == 1 && items[0].text.empty() && !items[0].quoted)
            fail("missing value after '='");
        endOfToken();
    }

    // Reads up to a space, a quote or one of the stop characters.
    std::string bare(const char* stops) {
        std::string text;
        while (!atEnd() && !isSpace(peek()) && std::string_view{stops}.find(peek()) == std::string_view::npos) {
            if (peek() == '"') {
                fail("a quote in the middle of a word");
                break;
            }
            text += line_[pos_++];
        }
        return text;
    }

    Item quoted() {
        Item item{{}, true};
        ++pos_;
        while (true) {
            if (atEnd()) {
                fail("unterminated quote");
                return item;
            }
            char c = line_[pos_++];
            if (c == '"') return item;
            // Before any other character the backslash is kept as text.
            if (c == '\\' && !atEnd() && (peek() == '"' || peek() == '\\')) c = line_[pos_++];
            item.text += c;
        }
    }

    void endOfToken() {
        // Refuses text glued to a closing quote, such as "a"b.
        if (error_.empty() && !atEnd() && !isSpace(peek())) fail("missing space after a value");
    }

    void fail(const char* what) {
        if (error_.empty()) error_ = what;
    }

    std::string_view line_;
    std::size_t pos_{0};
    std::string error_;
};

}  // namespace

LexedLine lexLine(std::string_view line) { return Lexer{line}.run(); }

}  // namespace assetgen
