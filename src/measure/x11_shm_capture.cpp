// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/x11_shm_capture.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace measure {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// A System V segment shared with the X server, gone from both sides when this ends.
class SharedSegment
{
public:
    SharedSegment(xcb_connection_t *connection, std::size_t bytes)
        : m_connection(connection)
    {
        m_id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (m_id < 0)
            return;
        void *address = shmat(m_id, nullptr, SHM_RDONLY);
        if (address == reinterpret_cast<void *>(-1))
            return;
        m_address = static_cast<const uchar *>(address);
        m_segment = xcb_generate_id(connection);
        // Checked, so that a server that cannot reach our memory (a remote display) answers
        // with an error here and not in Qt's event loop.
        Reply<xcb_generic_error_t> error(
            xcb_request_check(connection, xcb_shm_attach_checked(connection, m_segment, m_id, 0)));
        m_attached = !error;
    }

    ~SharedSegment()
    {
        if (m_attached)
            xcb_shm_detach(m_connection, m_segment);
        if (m_address)
            shmdt(m_address);
        if (m_id >= 0)
            shmctl(m_id, IPC_RMID, nullptr);
    }

    SharedSegment(const SharedSegment &) = delete;
    SharedSegment &operator=(const SharedSegment &) = delete;

    bool attached() const { return m_attached; }
    xcb_shm_seg_t segment() const { return m_segment; }
    const uchar *address() const { return m_address; }

private:
    xcb_connection_t *m_connection;
    int m_id = -1;
    const uchar *m_address = nullptr;
    xcb_shm_seg_t m_segment = 0;
    bool m_attached = false;
};

const xcb_visualtype_t *rootVisual(const xcb_screen_t &screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

// Whether the root's pixels arrive as 0x??RRGGBB words, the layout of Format_RGB32.
bool rootIsRgb32(const xcb_screen_t &screen)
{
    const xcb_visualtype_t *visual = rootVisual(screen);
    return visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR
        && (screen.root_depth == 24 || screen.root_depth == 32) && visual->red_mask == 0xff0000
        && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

} // namespace

std::unique_ptr<X11ShmCapture> X11ShmCapture::create()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    Reply<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    if (!screen || !version || !rootIsRgb32(*screen) || !SharedSegment(connection, 4).attached())
        return nullptr;
    return std::unique_ptr<X11ShmCapture>(new X11ShmCapture(connection, screen->root));
}

X11ShmCapture::X11ShmCapture(xcb_connection_t *connection, std::uint32_t root)
    : m_connection(connection)
    , m_root(root)
{ }

QString X11ShmCapture::name() const
{
    return u"x11-shm"_s;
}

void X11ShmCapture::capture(const QList<QScreen *> &screens, Delivery done)
{
    std::vector<Frame> frames;
    for (const QScreen *screen : screens) {
        const QRect geometry = deviceGeometry(*screen);
        frames.push_back({ geometry, grab(geometry), {}, {} });
    }
    done(std::move(frames));
}

QImage X11ShmCapture::grab(const QRect &rect) const
{
    if (rect.isEmpty() || rect.width() > 0x7fff || rect.height() > 0x7fff)
        return {};
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    auto shared = std::make_unique<SharedSegment>(m_connection, rowBytes * rect.height());
    if (!shared->attached())
        return {};
    Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(m_connection,
        xcb_shm_get_image(m_connection, m_root, qint16(rect.x()), qint16(rect.y()),
            quint16(rect.width()), quint16(rect.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
            shared->segment(), 0),
        nullptr));
    if (!reply)
        return {};
    // The frame is the shared memory itself, the one copy the server made; it goes when the
    // last image sharing it does. The byte above blue, undefined at depth 24, is never read
    // as alpha: the frame is only drawn at its own size and compared by colour.
    const uchar *pixels = shared->address();
    return QImage(
        pixels, rect.width(), rect.height(), qsizetype(rowBytes), QImage::Format_RGB32,
        [](void *segment) { delete static_cast<SharedSegment *>(segment); }, shared.release());
}

} // namespace measure
