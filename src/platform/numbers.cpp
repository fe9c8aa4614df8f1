#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

double val(const QString &text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
    ++i;
  QByteArray digits;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
    digits.append(static_cast<char>(text[i++].unicode()));
  bool point = false;
  bool any = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() >= '0' && c.unicode() <= '9') {
      digits.append(static_cast<char>(c.unicode()));
      any = true;
    } else if (c == u'.' && !point) {
      digits.append('.');
      point = true;
    } else {
      break;
    }
  }
  if (!any)
    return 0.0;
  // from_chars never follows the C library's locale, which Qt sets from the
  // desktop at start-up: strtod would stop at the "." under a decimal comma.
  const char *first = digits.constData();
  const char *last = first + digits.size();
  const bool negative = *first == '-';
  if (*first == '+' || negative)
    ++first;
  double value = 0.0;
  if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
    // Beyond a double, as strtod reads it: infinite when a whole digit other
    // than 0 stands before the ".", else too small and 0.
    const auto wholeEnd = std::find(first, last, '.');
    value = std::any_of(first, wholeEnd, [](char c) { return c != '0'; })
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  }
  return negative ? -value : value;
}

std::int64_t roundHalfEven(double value) {
  if (!std::isfinite(value))
    return 0;
  constexpr double kLimit = 9.2e18;
  if (value > kLimit)
    return std::numeric_limits<std::int64_t>::max();
  if (value < -kLimit)
    return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::nearbyint(value)); // FE_TONEAREST: ties to even
}

std::optional<int> toIntInRange(double value, int lo, int hi) {
  if (!std::isfinite(value))
    return std::nullopt;
  const double whole = std::nearbyint(value); // FE_TONEAREST: ties to even
  if (whole < lo || whole > hi)
    return std::nullopt;
  return static_cast<int>(whole);
}

std::optional<int> readInt(const QString &text, int lo, int hi) {
  return toIntInRange(val(text), lo, hi);
}

std::optional<int> readDigits(const QString &text, int lo, int hi) {
  const QString t = text.trimmed();
  if (t.isEmpty() ||
      !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  return toIntInRange(val(t), lo, hi);
}

QString plainDecimal(double value) {
  if (!std::isfinite(value) || value == 0)
    return QStringLiteral("0");
  // 15 significant digits, correctly rounded, and the power of ten of the
  // first: "1.23450000000000e-07". to_chars, unlike printf, never writes the
  // locale's decimal comma.
  char buf[40];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const QByteArray form(buf, written.ptr - buf);
  const qsizetype e = form.indexOf('e');
  QByteArray digits = form.left(e);
  digits.remove(1, 1);                          // the "."
  const int exponent = form.mid(e + 1).toInt(); // QByteArray::toInt reads "+07" and "-07"
  while (digits.size() > 1 && digits.endsWith('0'))
    digits.chop(1);

  QByteArray out;
  if (value < 0)
    out.append('-');
  const qsizetype whole = exponent + 1; // digits before the "."
  if (whole <= 0) {
    out.append('.');
    out.append(QByteArray(-whole, '0'));
    out.append(digits);
  } else if (whole >= digits.size()) {
    out.append(digits);
    out.append(QByteArray(whole - digits.size(), '0'));
  } else {
    out.append(digits.left(whole));
    out.append('.');
    out.append(digits.mid(whole));
  }
  return QString::fromLatin1(out);
}

QString vbStr(double value) {
  const QString s = plainDecimal(value);
  return s.startsWith(u'-') ? s : u' ' + s;
}

} // namespace platform
