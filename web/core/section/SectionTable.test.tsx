import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { SectionColumn } from './SectionColumn';
import { SectionTable } from './SectionTable';
import type { SortDirection } from './SortHeader';

interface Item {
  id: string;
  name: string;
  quantity: number;
}

type Key = 'name' | 'quantity';

const ITEMS: Item[] = [
  { id: 'b', name: 'Bolt', quantity: 3 },
  { id: 'a', name: 'Anchor', quantity: 9 },
  { id: 'c', name: 'Clamp', quantity: 1 },
];

const CLASSES = { button: 'kit-sort', idle: 'kit-sort-idle' };

function columnsFor(onEdit: (item: Item) => void, cellRenders: (id: string) => void = () => {}): SectionColumn<Item, Key>[] {
  return [
    {
      key: 'name',
      header: 'Name',
      sortKey: 'name',
      cell: (item) => {
        cellRenders(item.id);
        return item.name;
      },
    },
    { key: 'quantity', header: 'Quantity', sortKey: 'quantity', className: 'kit-num', cellClassName: (item) => (item.quantity < 2 ? 'kit-num kit-low' : undefined), cell: (item) => item.quantity },
    { key: 'note', header: 'Note', headerTitle: 'What the counter wrote', cellTitle: (item) => `Counted ${item.name}`, cell: () => '—' },
    {
      key: 'actions',
      header: 'Actions',
      actions: true,
      cell: (item) => (
        <button type="button" onClick={() => onEdit(item)}>
          Edit {item.name}
        </button>
      ),
    },
  ];
}

/** A section as they are built: it keeps the order, the table asks for the next one. */
function SortedItems({ onActivate, onEdit = () => {} }: { onActivate?: (item: Item) => void; onEdit?: (item: Item) => void }) {
  const [order, setOrder] = useState<{ key: Key; direction: SortDirection } | null>(null);
  const rows = order ? [...ITEMS].sort((a, b) => (a[order.key] < b[order.key] ? -1 : 1) * (order.direction === 'ascending' ? 1 : -1)) : ITEMS;
  const sort = {
    directionOf: (key: Key): SortDirection => (order?.key === key ? order.direction : 'none'),
    onSort: (key: Key) => setOrder((current) => ({ key, direction: current?.key === key && current.direction === 'ascending' ? 'descending' : 'ascending' })),
    classes: CLASSES,
  };
  return <SectionTable className="kit-table" rowClassName="kit-row" rows={rows} columns={columnsFor(onEdit)} rowKey={(item) => item.id} sort={sort} onActivate={onActivate} />;
}

const header = (name: string) => screen.getByRole('columnheader', { name: new RegExp(name) });
const names = () => screen.getAllByRole('row').slice(1).map((row) => within(row).getAllByRole('cell')[0].textContent);

describe('SectionTable', () => {
  it.each([
    ['Enter', '{Enter}'],
    ['Space', ' '],
  ])('sorts from the keyboard: %s on a header turns its order, and aria-sort follows', async (_, key) => {
    const user = userEvent.setup();
    render(<SortedItems />);
    expect(header('Name').getAttribute('aria-sort')).toBe('none');
    expect(header('Note').hasAttribute('aria-sort')).toBe(false);

    within(header('Quantity')).getByRole('button').focus();
    await user.keyboard(key);
    expect(header('Quantity').getAttribute('aria-sort')).toBe('ascending');
    expect(names()).toEqual(['Clamp', 'Bolt', 'Anchor']);

    await user.keyboard(key);
    expect(header('Quantity').getAttribute('aria-sort')).toBe('descending');
    expect(names()).toEqual(['Anchor', 'Bolt', 'Clamp']);

    await user.tab({ shift: true });
    await user.keyboard(key);
    expect(header('Name').getAttribute('aria-sort')).toBe('ascending');
    expect(header('Quantity').getAttribute('aria-sort')).toBe('none');
    expect(names()).toEqual(['Anchor', 'Bolt', 'Clamp']);
  });

  it('puts a column’s class on its header and cells, a cell’s own class and titles where given', () => {
    render(<SortedItems />);
    expect(header('Quantity').className).toBe('kit-num');
    expect(header('Note').getAttribute('title')).toBe('What the counter wrote');
    const [bolt, , clamp] = screen.getAllByRole('row').slice(1).map((row) => within(row).getAllByRole('cell'));
    expect(bolt[1].className).toBe('kit-num');
    expect(clamp[1].className).toBe('kit-num kit-low');
    expect(bolt[2].getAttribute('title')).toBe('Counted Bolt');
    expect(bolt[0].hasAttribute('class')).toBe(false);
  });

  it('opens a row on a click anywhere but its own buttons', async () => {
    const user = userEvent.setup();
    const onActivate = vi.fn();
    const onEdit = vi.fn();
    render(<SortedItems onActivate={onActivate} onEdit={onEdit} />);

    await user.click(screen.getByRole('cell', { name: 'Clamp' }));
    expect(onActivate).toHaveBeenCalledWith(ITEMS[2]);

    await user.click(screen.getByRole('button', { name: 'Edit Bolt' }));
    await user.click(screen.getByRole('button', { name: 'Edit Anchor' }).closest('td')!);
    expect(onEdit).toHaveBeenCalledWith(ITEMS[0]);
    expect(onActivate).toHaveBeenCalledTimes(1);

    await user.click(within(header('Name')).getByRole('button'));
    expect(onActivate).toHaveBeenCalledTimes(1);
  });

  it('re-renders no row when the section re-renders with the same rows and columns', () => {
    const cellRenders = vi.fn();
    const columns = columnsFor(() => {}, cellRenders);
    const rowKey = (item: Item) => item.id;
    const table = (rows: readonly Item[]) => <SectionTable className="kit-table" rows={rows} columns={columns} rowKey={rowKey} />;
    const { rerender } = render(table(ITEMS));
    expect(cellRenders).toHaveBeenCalledTimes(3);

    rerender(table(ITEMS));
    expect(cellRenders).toHaveBeenCalledTimes(3);

    rerender(table([{ ...ITEMS[0], quantity: 4 }, ITEMS[1], ITEMS[2]]));
    expect(cellRenders).toHaveBeenCalledTimes(4);
    expect(cellRenders).toHaveBeenLastCalledWith('b');
  });
});

describe('rows that open by keyboard, an empty table and groups', () => {
  const columns: SectionColumn<Item>[] = [
    { key: 'name', header: 'Name', cell: (item) => item.name },
    { key: 'quantity', header: 'Quantity', cell: (item) => item.quantity },
  ];
  const groupHead = (name: string) => (
    <tr key={name}>
      <th colSpan={2}>{name}</th>
    </tr>
  );
  const bodyRows = () => within(screen.getAllByRole('rowgroup')[1]).getAllByRole('row');

  it('focuses and opens on Enter or Space only the rows that lead somewhere', async () => {
    const user = userEvent.setup();
    const onActivate = vi.fn();
    render(<SectionTable rows={ITEMS} columns={columns} rowKey={(item) => item.id} onActivate={onActivate} canActivate={(item) => item.quantity > 2} focusableRows />);
    const [bolt, anchor, clamp] = bodyRows();
    expect([bolt.tabIndex, anchor.tabIndex, clamp.tabIndex]).toEqual([0, 0, -1]);

    anchor.focus();
    await user.keyboard('{Enter}');
    bolt.focus();
    await user.keyboard(' ');
    await user.click(clamp);
    expect(onActivate.mock.calls.map(([item]) => item.id)).toEqual(['a', 'b']);
  });

  it('draws one row across every column while there are no rows, and no frame when asked', () => {
    const { container } = render(<SectionTable frame={null} rows={[]} columns={columns} rowKey={(item) => item.id} empty="Nothing yet" />);
    expect(screen.getByRole('cell', { name: 'Nothing yet' }).getAttribute('colspan')).toBe('2');
    expect(container.firstElementChild?.tagName).toBe('TABLE');
  });

  it('draws each group under its own head row', () => {
    const groups = [
      { head: groupHead('Few'), rows: [ITEMS[2]] },
      { head: groupHead('Many'), rows: [ITEMS[0], ITEMS[1]] },
    ];
    render(<SectionTable groups={groups} columns={columns} rowKey={(item) => item.id} />);
    expect(bodyRows().map((row) => row.textContent)).toEqual(['Few', 'Clamp1', 'Many', 'Bolt3', 'Anchor9']);
  });
});
