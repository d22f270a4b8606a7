#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include "TestHttpServer.h"
#include "TestProxy.h"
#include "TlsTestServer.h"
#include "net/HttpEngine.h"
#include "net/SystemProxy.h"

using Error = HttpResult::Error;

namespace {
void clearProxyEnvironment() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(name);
}
}  // namespace

// Proxies as the system names them, through a loopback proxy that takes
// every ".invalid" host for 127.0.0.1: no name is ever looked up.
class TestHttpEngineProxy : public QObject {
    Q_OBJECT

    TestHttpServer m_server;
    TestProxy m_proxy;
    QTemporaryDir m_dir;
    QSslCertificate m_cert;
    QSslKey m_key;

    HttpResult fetch(const QString& address) {
        HttpRequest r;
        r.address = address;
        r.headerLines = {"user-agent:Mozilla/4.0 (compatible;\"x\"\""};
        return QCoro::waitFor(HttpEngine::forThread().fetch(r));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        QVERIFY(m_proxy.start());
        // A certificate for the made-up name, trusted as if an authority
        // had signed it; without the openssl tool the https row skips.
        if (TlsTestServer::makeCertificate(m_dir.path(), "engine.invalid", false, &m_cert,
                                           &m_key)) {
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.addCaCertificate(m_cert);
            QSslConfiguration::setDefaultConfiguration(config);
        }
    }
    void init() {
        clearProxyEnvironment();
        m_proxy.clear();
        m_proxy.requireCredentials({});
        m_server.clearRequests();
        m_server.setDefaultResponse(ScriptedResponse::text("through"));
    }
    void cleanupTestCase() { clearProxyEnvironment(); }

    void proxiesFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("credentials");  // in the proxy address and required
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<bool>("https");
        QTest::addColumn<bool>("viaProxy");
        const QByteArray none;
        const QString named = QStringLiteral("engine.invalid");
        const QString loopback = QStringLiteral("127.0.0.1");
        QTest::addRow("http_proxy")
            << QByteArray("http_proxy") << none << named << none << false << true;
        QTest::addRow("all_proxy")
            << QByteArray("all_proxy") << none << named << none << false << true;
        QTest::addRow("credentials in the proxy address")
            << QByteArray("http_proxy") << QByteArray("ann:s3cret") << named << none << false
            << true;
        QTest::addRow("https_proxy, a tunnel")
            << QByteArray("https_proxy") << none << named << none << true << true;
        QTest::addRow("a loopback host too")
            << QByteArray("http_proxy") << none << loopback << none << false << true;
        QTest::addRow("no_proxy names the host") << QByteArray("http_proxy") << none << loopback
                                                 << QByteArray("127.0.0.1") << false << false;
        QTest::addRow("HTTP_PROXY is not read") << QByteArray("HTTP_PROXY") << none << loopback
                                                << QByteArray("example.org") << false << false;
    }
    void proxiesFromTheEnvironment() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, credentials);
        QFETCH(QString, host);
        QFETCH(QByteArray, noProxy);
        QFETCH(bool, https);
        QFETCH(bool, viaProxy);
        qputenv(variable, m_proxy.address(QString::fromLatin1(credentials)).toLatin1());
        if (!noProxy.isEmpty()) qputenv("no_proxy", noProxy);
        m_proxy.requireCredentials(credentials);

        std::unique_ptr<TlsTestServer> secure;
        int port = m_server.port();
        if (https) {
            if (m_cert.isNull()) QSKIP("the openssl tool could not make a test certificate");
            secure = std::make_unique<TlsTestServer>(m_cert, m_key, "through");
            QVERIFY(secure->start());
            port = secure->port();
        }
        const QByteArray authority = host.toLatin1() + ':' + QByteArray::number(port);
        const QByteArray target = "/p?q=%41%2f&r=%2D%2E";
        const HttpResult got =
            fetch((https ? "https://" : "http://") + QString::fromLatin1(authority + target));
        QVERIFY2(got.ok(), qPrintable(got.errorText));
        QCOMPARE(got.body, QByteArray("through"));
        const QList<QByteArray> heads = m_proxy.heads();
        if (!viaProxy) {
            QVERIFY(heads.isEmpty());
            QCOMPARE(m_server.requestCount(), 1);
            return;
        }
        QCOMPARE(heads.size(), 1);
        const QByteArray authorization =
            credentials.isEmpty() ? QByteArray()
                                  : "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
        if (https) {
            // A tunnel only where the request is https.
            QVERIFY(heads[0].startsWith("CONNECT " + authority + " HTTP/1.1\r\n"));
            return;
        }
        // Plain http as an ordinary proxy request: the whole address in the
        // request line, the request's own lines unchanged, nothing added.
        QCOMPARE(heads[0], "GET http://" + authority + target + " HTTP/1.1\r\nHost: " + authority +
                               "\r\n" + authorization +
                               "user-agent:Mozilla/4.0 (compatible;\"x\"\"\r\n\r\n");
        QCOMPARE(m_server.lastRequest().target, target);
    }

    // With no proxy variable set, the desktop's setting counts. Qt's lookup
    // goes through libproxy on Debian, which also reads HTTP_PROXY: that
    // stands in for a desktop setting here.
    void desktopProxyWhenTheEnvironmentIsSilent() {
        qputenv("HTTP_PROXY", m_proxy.address().toLatin1());
        const QList<QNetworkProxy> offered = QNetworkProxyFactory::systemProxyForQuery(
            QNetworkProxyQuery(QUrl(QStringLiteral("http://engine.invalid/"))));
        if (offered.value(0).type() != QNetworkProxy::HttpProxy)
            QSKIP("Qt's desktop proxy lookup here is not libproxy's");
        const HttpResult got =
            fetch(QStringLiteral("http://engine.invalid:%1/d").arg(m_server.port()));
        QVERIFY2(got.ok(), qPrintable(got.errorText));
        QCOMPARE(m_proxy.heads().size(), 1);
        QVERIFY(m_proxy.heads()[0].startsWith("GET http://engine.invalid:"));
        // This machine itself is reached directly.
        for (const char* host : {"127.0.0.1", "localhost"}) {
            const HttpResult direct =
                fetch(QStringLiteral("http://%1:%2/d").arg(host).arg(m_server.port()));
            QVERIFY2(direct.ok(), qPrintable(direct.errorText));
            QCOMPARE(m_proxy.heads().size(), 1);
        }
    }

    void desktopProxiesAsLibcurlTakesThem_data() {
        QTest::addColumn<QNetworkProxy>("proxy");
        QTest::addColumn<QByteArray>("address");  // "-": none usable
        QTest::addRow("http, credentials escaped")
            << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128, "a@b", "p:w/")
            << QByteArray("http://a%40b:p%3Aw%2F@proxy.example:3128");
        QTest::addRow("socks5, IPv6") << QNetworkProxy(QNetworkProxy::Socks5Proxy, "::1", 1080)
                                      << QByteArray("socks5h://[::1]:1080");
        QTest::addRow("none") << QNetworkProxy(QNetworkProxy::NoProxy) << QByteArray("");
        QTest::addRow("ftp cache")
            << QNetworkProxy(QNetworkProxy::FtpCachingProxy, "c", 21) << QByteArray("-");
    }
    void desktopProxiesAsLibcurlTakesThem() {
        QFETCH(QNetworkProxy, proxy);
        QFETCH(QByteArray, address);
        QCOMPARE(SystemProxy::curlAddress(proxy).value_or("-"), address);
    }
};

QTEST_GUILESS_MAIN(TestHttpEngineProxy)
#include "test_httpengine_proxy.moc"
