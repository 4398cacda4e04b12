// Storage for a schedule's rows, reserved once for the whole count and
// written through a plain pointer. A million rows take 56 MB, and touching
// that much fresh memory a 4 KiB page at a time costs more than computing
// the rows; large blocks are therefore aligned to 2 MiB and offered to the
// kernel for huge pages, which cuts the page faults 512-fold. Small blocks
// come from the ordinary heap.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace norvale::schedule {

namespace rowstorage {
void *allocate(std::size_t bytes);
void deallocate(void *block, std::size_t bytes);
} // namespace rowstorage

template <typename Row> class RowStore {
    static_assert(std::is_trivially_copyable_v<Row> && std::is_trivially_destructible_v<Row>);

public:
    RowStore() = default;
    RowStore(const RowStore &other)
    {
        reserve(other.m_size);
        for (std::size_t k = 0; k < other.m_size; ++k)
            m_rows[k] = other.m_rows[k];
        m_size = other.m_size;
    }
    RowStore(RowStore &&other) noexcept { swap(other); }
    ~RowStore() { release(); }

    RowStore &operator=(RowStore other) noexcept
    {
        swap(other);
        return *this;
    }

    // Room for capacity rows in all; the rows already written stay.
    void reserve(std::size_t capacity)
    {
        if (capacity <= m_capacity)
            return;
        RowStore larger;
        larger.m_rows = static_cast<Row *>(rowstorage::allocate(capacity * sizeof(Row)));
        larger.m_capacity = capacity;
        for (std::size_t k = 0; k < m_size; ++k)
            larger.m_rows[k] = m_rows[k];
        larger.m_size = m_size;
        swap(larger);
    }
    // Gives back the capacity beyond the rows written.
    void shrinkToFit()
    {
        if (m_size < m_capacity)
            *this = RowStore(*this);
    }

    Row *data() { return m_rows; }
    const Row &operator[](std::size_t index) const { return m_rows[index]; }
    const Row &back() const { return m_rows[m_size - 1]; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    // After rows were written to data() up to size (at most capacity()).
    void setSize(std::size_t size) { m_size = size; }

private:
    void swap(RowStore &other) noexcept
    {
        std::swap(m_rows, other.m_rows);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    void release()
    {
        if (m_rows)
            rowstorage::deallocate(m_rows, m_capacity * sizeof(Row));
        m_rows = nullptr;
        m_size = m_capacity = 0;
    }

    Row *m_rows = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace norvale::schedule
