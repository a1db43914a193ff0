import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { ConfirmProvider } from '../../../core/ui/ConfirmProvider';
import type { ProductCategory } from '../model/ProductCategory';
import { CategoryManager } from './CategoryManager';

const CATEGORIES: ProductCategory[] = [
  { id: 'c1', name: 'Power Tools', productCount: 3 },
  { id: 'c2', name: 'Paint', productCount: 0 },
];

beforeAll(() => {
  // The form scrolls its first invalid field into view; jsdom has no layout.
  Element.prototype.scrollIntoView = vi.fn();
});

function renderManager() {
  const actions = {
    onClose: vi.fn(),
    onCreate: vi.fn(async () => 'x'),
    onRename: vi.fn(async () => undefined),
    onDelete: vi.fn(async () => undefined),
  };
  render(
    <ConfirmProvider>
      <CategoryManager categories={CATEGORIES} {...actions} />
    </ConfirmProvider>,
  );
  return actions;
}

const dialog = () => screen.getByRole('dialog', { name: 'Categories' });
const actionError = () => within(dialog()).getAllByRole('alert').find((el) => el.classList.contains('inventory-category-error'));

describe('creating a category', () => {
  it.each<[string, string, string | null]>([
    ['a blank name', '   ', 'Enter a category name.'],
    ['a name in another case', ' paint ', 'That category already exists.'],
    ['a new name with blanks around it', '  Garden  ', null],
  ])('%s', async (_name, text, error) => {
    const { onCreate } = renderManager();
    const input = screen.getByRole('textbox', { name: 'Category name' });
    fireEvent.change(input, { target: { value: text } });
    fireEvent.click(screen.getByRole('button', { name: 'Create category' }));
    if (error) {
      expect(await screen.findByText(error)).toBeTruthy();
      expect(onCreate).not.toHaveBeenCalled();
    } else {
      await waitFor(() => expect(onCreate).toHaveBeenCalledWith('Garden'));
      await waitFor(() => expect((input as HTMLInputElement).value).toBe(''));
    }
  });

  it('shows a rejected action’s message, or its own when there is none', async () => {
    const { onCreate } = renderManager();
    onCreate.mockRejectedValueOnce(new Error('Name reserved')).mockRejectedValueOnce(new Error(''));
    const input = screen.getByRole('textbox', { name: 'Category name' });
    for (const expected of ['Name reserved', 'Could not update categories.']) {
      fireEvent.change(input, { target: { value: 'Garden' } });
      fireEvent.click(screen.getByRole('button', { name: 'Create category' }));
      await waitFor(() => expect(actionError()?.textContent).toBe(expected));
    }
  });
});

describe('renaming a category', () => {
  it.each<[string, string, [string, string] | string]>([
    ['to another category’s name in another case', 'PAINT', 'Another category already uses that name.'],
    ['to its own name in another case', 'power tools', ['Power Tools', 'power tools']],
    ['trimmed', '  Drills ', ['Power Tools', 'Drills']],
    ['to nothing', ' ', 'Enter a category name.'],
  ])('%s', async (_name, text, outcome) => {
    const { onRename } = renderManager();
    fireEvent.click(screen.getByRole('button', { name: 'Rename Power Tools' }));
    fireEvent.change(screen.getByRole('textbox', { name: 'Rename Power Tools' }), { target: { value: text } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    if (typeof outcome === 'string') {
      expect(await screen.findByText(outcome)).toBeTruthy();
      expect(onRename).not.toHaveBeenCalled();
    } else {
      await waitFor(() => expect(onRename).toHaveBeenCalledWith(...outcome));
      await waitFor(() => expect(screen.queryByRole('button', { name: 'Save' })).toBeNull());
    }
  });
});

describe('deleting a category', () => {
  it('refuses one with products, naming it and the count, and sends nothing', async () => {
    const { onDelete } = renderManager();
    fireEvent.click(screen.getByRole('button', { name: 'Delete Power Tools' }));
    expect(actionError()?.textContent).toBe(
      'Power Tools is used by 3 products. Move them to another category before deleting Power Tools.',
    );
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(onDelete).not.toHaveBeenCalled();
  });

  it.each<[string, string, boolean]>([
    ['declined', 'Cancel', false],
    ['confirmed', 'Delete category', true],
  ])('an unused one, %s', async (_name, answer, sent) => {
    const { onDelete } = renderManager();
    fireEvent.click(screen.getByRole('button', { name: 'Delete Power Tools' }));
    const before = actionError()?.textContent;
    fireEvent.click(screen.getByRole('button', { name: 'Delete Paint' }));
    const prompt = await screen.findByRole('alertdialog', { name: 'Delete Paint?' });
    fireEvent.click(within(prompt).getByRole('button', { name: answer }));
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    if (sent) {
      await waitFor(() => expect(onDelete).toHaveBeenCalledWith('Paint'));
      expect(actionError()?.textContent).toBe('');
    } else {
      expect(onDelete).not.toHaveBeenCalled();
      expect(actionError()?.textContent).toBe(before);
    }
  });
});

it('Escape closes the dialog, but not while a confirmation is open', async () => {
  const { onClose } = renderManager();
  fireEvent.click(screen.getByRole('button', { name: 'Delete Paint' }));
  expect((await screen.findByRole('alertdialog')).contains(document.activeElement)).toBe(true);
  // Pressed where the focus is: in the confirmation.
  fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
  expect(onClose).not.toHaveBeenCalled();
  await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
  fireEvent.keyDown(dialog(), { key: 'Escape' });
  expect(onClose).toHaveBeenCalledTimes(1);
});
