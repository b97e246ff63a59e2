/*
 * Lets code that writes through IVertexBuffer2 use a plain lockable buffer, by wrapping it and
 * copying under its lock.
 */
#include "engine/effects/pyro_graphics.h"

#include <cstring>

int CVertexBuffer2Adaptor::Write(const void* source, size_t offset, size_t size)
{
    const int locked = m_buffer->Lock();
    if (locked != 0)
        return locked;
    const size_t capacity = m_buffer->GetSize();
    // Subtracting avoids overflow in offset + size. With capacity 96 and offset 72, size 24 fits
    // and 25 fails.
    if (offset > capacity || size > capacity - offset) {
        m_buffer->Unlock();
        return -1;
    }
    if (size > 0)
        std::memcpy(m_buffer->GetData() + offset, source, size);
    return m_buffer->Unlock();
}

std::unique_ptr<IVertexBuffer2> IDevice::CreateVertexBuffer2(int vertexCount, int stride,
                                                             int formatCode)
{
    std::unique_ptr<IVertexBuffer> buffer = CreateVertexBuffer(vertexCount, stride, formatCode);
    if (!buffer)
        return nullptr;
    return std::make_unique<CVertexBuffer2Adaptor>(std::move(buffer));
}
