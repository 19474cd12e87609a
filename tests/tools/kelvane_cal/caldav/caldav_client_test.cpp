#include <gtest/gtest.h>

#include "kelvane_cal/caldav/CalDavClient.h"
#include "kelvane_cal/caldav/DavXml.h"

// The one message each failed answer of a CalDAV server gives.
namespace kelvane::cal {
namespace {

QString Described(int status, const QString& networkError = {}, const QByteArray& body = {}) {
    DavReply reply;
    reply.Url = QUrl(QStringLiteral("https://cloud.example.org/dav/alice/plan/"));
    reply.Status = status;
    reply.NetworkError = networkError;
    reply.Body = body;
    return DescribeFailure(reply, 60);
}

TEST(DescribeFailure, SaysNothingOfASuccess) {
    EXPECT_TRUE(Described(200).isEmpty());
    EXPECT_TRUE(Described(204).isEmpty());
    EXPECT_TRUE(Described(207).isEmpty());
}

TEST(DescribeFailure, NamesTheUrlAndWhatToDoForEachRefusal) {
    const QString url = QStringLiteral("https://cloud.example.org/dav/alice/plan/: ");
    EXPECT_EQ(Described(401), url + QStringLiteral("the server refused the user name or password "
                                                   "(401); check --user and the password"));
    EXPECT_EQ(Described(403), url + QStringLiteral("the server forbids this (403); check that the "
                                                   "user may write to this calendar"));
    EXPECT_EQ(Described(404),
              url + QStringLiteral("not found (404); check the URL of the calendar collection"));
    EXPECT_EQ(Described(405), url + QStringLiteral("the server does not allow this here (405); "
                                                   "check that the URL names a calendar "
                                                   "collection"));
    EXPECT_EQ(Described(412), url + QStringLiteral("changed on the server (412)"));
    EXPECT_EQ(Described(507),
              url + QStringLiteral("the server has no room left (507); free some space on it"));
    EXPECT_EQ(Described(500), url + QStringLiteral("the server failed (500); try again later, or "
                                                   "ask its administrator"));
    EXPECT_EQ(Described(503), url + QStringLiteral("the server failed (503); try again later, or "
                                                   "ask its administrator"));
    EXPECT_EQ(Described(418), url + QStringLiteral("the server answered 418; check the URL"));
}

TEST(DescribeFailure, ExplainsAnAnswerThatNeverCame) {
    EXPECT_EQ(Described(0, QStringLiteral("Connection refused")),
              QStringLiteral("https://cloud.example.org/dav/alice/plan/: Connection refused; "
                             "check the URL and that the server is running"));
    DavReply silent;
    silent.Url = QUrl(QStringLiteral("https://cloud.example.org/plan/"));
    silent.TimedOut = true;
    EXPECT_EQ(DescribeFailure(silent, 30),
              QStringLiteral("https://cloud.example.org/plan/: no answer within 30 seconds; check "
                             "that the server is running and can be reached, or give it longer "
                             "with --timeout"));
}

TEST(DescribeFailure, LeavesAPasswordInTheUrlOut) {
    DavReply reply;
    reply.Url = QUrl(QStringLiteral("https://alice:secret@cloud.example.org/plan/"));
    reply.Status = 404;
    EXPECT_FALSE(DescribeFailure(reply, 60).contains(QStringLiteral("secret")));
}

// What Cyrus IMAP's CalDAV server (and so Fastmail) answers to an event that
// has a start and no end.
const QByteArray kRefusedEvent =
    R"(<?xml version="1.0" encoding="utf-8"?>)"
    "\n"
    R"(<D:error xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><C:valid-calendar-data/>)"
    R"(<D:responsedescription>DTEND must occur after DTSTART</D:responsedescription></D:error>)";

TEST(DescribeFailure, GivesTheRuleAnEventBrokeWhenTheServerNamesIt) {
    EXPECT_EQ(Described(403, {}, kRefusedEvent),
              QStringLiteral("https://cloud.example.org/dav/alice/plan/: the server refuses this "
                             "(403): valid-calendar-data: DTEND must occur after DTSTART"));
    // A 412 is a conflict, reported as one whatever the body says.
    EXPECT_EQ(Described(412, {}, kRefusedEvent),
              QStringLiteral("https://cloud.example.org/dav/alice/plan/: changed on the server "
                             "(412)"));
}

TEST(DescribeFailure, KeepsItsAdviceAndAddsWhatTheServerSays) {
    // Nextcloud's server answers a wrong password so.
    const QByteArray sabre =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<d:error xmlns:d="DAV:" xmlns:s="http://sabredav.org/ns">)"
        R"(<s:exception>Sabre\DAV\Exception\NotAuthenticated</s:exception>)"
        R"(<s:message>Username or password was incorrect</s:message></d:error>)";
    EXPECT_EQ(Described(401, {}, sabre),
              QStringLiteral("https://cloud.example.org/dav/alice/plan/: the server refused the "
                             "user name or password (401); check --user and the password; the "
                             "server says: Username or password was incorrect"));
    const QByteArray rights = R"(<error xmlns="DAV:"><need-privileges/></error>)";
    EXPECT_EQ(Described(403, {}, rights),
              QStringLiteral("https://cloud.example.org/dav/alice/plan/: the server forbids this "
                             "(403); check that the user may write to this calendar; the server "
                             "says: need-privileges"));
}

TEST(DescribeFailure, SaysARequestWasNotSent) {
    DavReply reply;
    reply.Url = QUrl(QStringLiteral("https://cloud.example.org/plan/a.ics"));
    reply.NotSent = true;
    EXPECT_EQ(DescribeFailure(reply, 60),
              QStringLiteral("https://cloud.example.org/plan/a.ics: not sent, as the server had "
                             "stopped answering"));
}

TEST(DavErrorText, NamesTheConditionsAndTheDescription) {
    EXPECT_EQ(DavErrorText(kRefusedEvent),
              QStringLiteral("valid-calendar-data: DTEND must occur after DTSTART"));
    EXPECT_EQ(DavErrorText(R"(<error xmlns="DAV:"><need-privileges/></error>)"),
              QStringLiteral("need-privileges"));
    EXPECT_EQ(DavErrorText(R"(<d:error xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
                           R"(<c:no-uid-conflict><d:href>/alice/plan/a.ics</d:href>)"
                           R"(</c:no-uid-conflict></d:error>)"),
              QStringLiteral("no-uid-conflict /alice/plan/a.ics"));
}

// A read-only calendar on a Sabre server (Nextcloud) answers with a message
// of its own: a matter of rights, not of the event.
const QByteArray kReadOnlyCalendar = R"(<d:error xmlns:d="DAV:" xmlns:s="http://sabredav.org/ns">)"
                                     R"(<s:exception>Sabre\DAV\Exception\Forbidden</s:exception>)"
                                     R"(<s:message>Calendar is read-only</s:message></d:error>)";

TEST(NamesABrokenCondition, OnlyForAStandardConditionOtherThanRights) {
    EXPECT_TRUE(NamesABrokenCondition(kRefusedEvent));
    EXPECT_FALSE(NamesABrokenCondition(kReadOnlyCalendar));
    EXPECT_FALSE(NamesABrokenCondition(R"(<error xmlns="DAV:"><need-privileges/></error>)"));
    EXPECT_FALSE(NamesABrokenCondition(
        R"(<error xmlns="DAV:"><responsedescription>No</responsedescription></error>)"));
    EXPECT_FALSE(NamesABrokenCondition("<html><body>403 Forbidden</body></html>"));
}

TEST(DescribeFailure, CallsAServersOwnMessageA403OfRights) {
    EXPECT_EQ(Described(403, {}, kReadOnlyCalendar),
              QStringLiteral("https://cloud.example.org/dav/alice/plan/: the server forbids this "
                             "(403); check that the user may write to this calendar; the server "
                             "says: Calendar is read-only"));
}

TEST(DavErrorText, IsEmptyForAnyOtherBody) {
    EXPECT_TRUE(DavErrorText("").isEmpty());
    EXPECT_TRUE(DavErrorText("<html><body>403 Forbidden</body></html>").isEmpty());
    EXPECT_TRUE(DavErrorText(R"(<d:multistatus xmlns:d="DAV:"/>)").isEmpty());
    EXPECT_TRUE(DavErrorText(R"(<d:error xmlns:d="DAV:"><d:lock-token)").isEmpty());
}

}  // namespace
}  // namespace kelvane::cal
