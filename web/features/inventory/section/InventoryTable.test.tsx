import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { Product } from '../model/Product';
import { InventoryTable } from './InventoryTable';

const product = (sku: string, name: string, imageUrl?: string): Product => ({
  sku,
  name,
  category: 'Tools',
  quantity: 4,
  location: '',
  status: 'In stock',
  updatedAt: '',
  taxable: true,
  ...(imageUrl ? { imageUrl } : {}),
});

function table(items: Product[]) {
  return <InventoryTable items={items} sort="name" menuSku={null} inTransitOf={() => 0} onSort={vi.fn()} onOpen={vi.fn()} onMenu={vi.fn()} />;
}

const bodyRows = () => within(screen.getAllByRole('rowgroup')[1]).getAllByRole('row');

describe('the inventory table across a new page of results', () => {
  it('keeps its row elements and shows the new products in them, each with its own picture', () => {
    const { rerender } = render(table([product('A-1', 'Brass Valve', '/a.png'), product('A-2', 'Steel Valve')]));
    const [first, second] = bodyRows();
    // The first product's picture failed: its row shows the fallback.
    fireEvent.error(first.querySelector('img')!);
    expect(first.querySelector('img')).toBeNull();

    rerender(table([product('B-1', 'Garden Hose', '/b.png'), product('B-2', 'Copper Hose', '/a.png')]));
    const [firstAfter, secondAfter] = bodyRows();
    expect([firstAfter === first, secondAfter === second]).toEqual([true, true]);
    expect([first.textContent, second.textContent]).toEqual([expect.stringContaining('Garden HoseB-1'), expect.stringContaining('Copper HoseB-2')]);
    expect([first.querySelector('img')?.getAttribute('src'), second.querySelector('img')?.getAttribute('src')]).toEqual(['/b.png', '/a.png']);
  });
});
