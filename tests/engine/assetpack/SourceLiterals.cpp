/*
 * Finds string literals in one forward scan. run() looks at the current position and hands over to
 * the method for a comment, a string or a character literal, which consumes it whole; that way a
 * quote inside a comment or a "//" inside a string is not misread. Lines are counted in advance(),
 * so text that may hold a newline has to be passed through it. A Scanner serves for one run, as
 * its results are moved out at the end.
 */
#include "SourceLiterals.h"

#include <cctype>

namespace assetpack {
namespace {

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Walks the text once; the position only moves forward, line numbers follow it.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::vector<SourceLiteral> run() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (startsWith("//")) skipLineComment();
            else if (startsWith("/*")) skipBlockComment();
            else if (c == '"') literal();
            else if (c == '\'' && !afterIdentifierChar()) skipCharLiteral();
            else advance();
        }
        return std::move(literals_);
    }

private:
    // Near the end substr gives a shorter piece, which simply does not match. It throws if pos_ is
    // past the end, so jumps ahead must be clamped.
    bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    // Tells the separators in 1'000'000 from an opening quote.
    bool afterIdentifierChar() const { return pos_ > 0 && isIdentifierChar(text_[pos_ - 1]); }

    void advance() {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }

    void skipLineComment() {
        while (pos_ < text_.size() && text_[pos_] != '\n') advance();
    }

    void skipBlockComment() {
        pos_ += 2;
        while (pos_ < text_.size() && !startsWith("*/")) advance();
        // An unterminated comment ends at the end of the text.
        pos_ = std::min(pos_ + 2, text_.size());
    }

    void skipCharLiteral() {
        advance();
        // A newline also ends it, so a lone apostrophe does not swallow the lines below.
        while (pos_ < text_.size() && text_[pos_] != '\'' && text_[pos_] != '\n') {
            // The backslash is passed together with what follows, so '\'' does not end at its
            // middle quote.
            if (text_[pos_] == '\\') advance();
            if (pos_ < text_.size()) advance();
        }
        if (pos_ < text_.size()) advance();
    }

    static bool isPrefix(std::string_view p) {
        return p.empty() || p == "u8" || p == "u" || p == "U" || p == "L" || isRawPrefix(p);
    }
    static bool isRawPrefix(std::string_view p) { return p == "R" || p == "u8R" || p == "uR" || p == "UR" || p == "LR"; }

    // The encoding prefix right before the quote, if any, says whether the literal is raw.
    bool rawPrefix() const {
        // Takes the whole word before the quote: u8R counts as raw, while a longer name that
        // merely ends in R does not.
        std::size_t start = pos_;
        while (start > 0 && isIdentifierChar(text_[start - 1])) --start;
        return isRawPrefix(text_.substr(start, pos_ - start));
    }

    void literal() {
        const int line = line_;
        std::string text;
        bool joined = false;
        do {
            // The prefix is looked at anew for each piece, so raw and ordinary literals can be
            // joined: "a" R"(\n)" gives a, a backslash and n.
            text += rawPrefix() ? rawBody() : quotedBody();
            joined = skipToNextQuote();
        } while (joined);
        literals_.push_back(SourceLiteral{std::move(text), line});
    }

    // After a literal: skips blanks and comments; true when another literal follows (it is joined on).
    bool skipToNextQuote() {
        // Both are put back when no literal follows. run() then passes the same blanks and
        // comments again, and without the old line number their newlines would count twice.
        const std::size_t savedPos = pos_;
        const int savedLine = line_;
        while (pos_ < text_.size()) {
            if (std::isspace(static_cast<unsigned char>(text_[pos_]))) advance();
            else if (startsWith("//")) skipLineComment();
            else if (startsWith("/*")) skipBlockComment();
            else break;
        }
        std::size_t quote = pos_;
        while (quote < text_.size() && isIdentifierChar(text_[quote])) ++quote;
        if (quote < text_.size() && text_[quote] == '"' && isPrefix(text_.substr(pos_, quote - pos_))) {
            // Left on the quote itself, where rawPrefix() and both body readers expect it.
            pos_ = quote;
            return true;
        }
        pos_ = savedPos;
        line_ = savedLine;
        return false;
    }

    std::string quotedBody() {
        std::string text;
        advance();
        // An unclosed literal stops at the newline, which run() then counts.
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                advance();
                text += unescaped(text_[pos_]);
            } else {
                text += text_[pos_];
            }
            advance();
        }
        if (pos_ < text_.size() && text_[pos_] == '"') advance();
        return text;
    }

    static char unescaped(char c) {
        switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case '0': return '\0';
        default: return c;   // \" \\ \' \? and anything a file name would not hold
        }
    }

    std::string rawBody() {
        advance();
        std::string delimiter;
        while (pos_ < text_.size() && text_[pos_] != '(') delimiter += text_[pos_], advance();
        // For R"ab(x)ab" the delimiter is ab and the end is )ab", so a plain )" inside the body
        // does not close it.
        const std::string close = ")" + delimiter + "\"";
        if (pos_ < text_.size()) advance();
        std::string text;
        while (pos_ < text_.size() && !startsWith(close)) text += text_[pos_], advance();
        pos_ = std::min(pos_ + close.size(), text_.size());
        return text;
    }

    std::string_view text_;
    std::size_t pos_{0};
    int line_{1};
    std::vector<SourceLiteral> literals_;
};

}  // namespace

std::vector<SourceLiteral> stringLiterals(std::string_view source) { return Scanner(source).run(); }

}  // namespace assetpack
