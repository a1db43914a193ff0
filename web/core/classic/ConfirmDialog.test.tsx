import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { ConfirmDialog } from './ConfirmDialog';

function renderDialog(isProcessing: boolean) {
  const onCancel = vi.fn();
  const onConfirm = vi.fn();
  render(<ConfirmDialog isOpen title="Delete transit location" message="Sure?" confirmLabel="Delete" variant="danger" isProcessing={isProcessing} onConfirm={onConfirm} onCancel={onCancel} />);
  return { onCancel, onConfirm };
}

describe('ConfirmDialog', () => {
  it('opens on Cancel, so Enter cancels, and keeps Tab inside', async () => {
    const { onCancel, onConfirm } = renderDialog(false);
    const cancel = screen.getByRole('button', { name: 'Cancel' });
    expect(document.activeElement).toBe(cancel);
    await userEvent.tab();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Delete' }));
    await userEvent.tab();
    expect(document.activeElement).toBe(cancel);
    await userEvent.tab({ shift: true });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Delete' }));
    await userEvent.tab({ shift: true });
    await userEvent.keyboard('{Enter}');
    expect(onCancel).toHaveBeenCalledTimes(1);
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it.each([
    { how: 'Escape', isProcessing: false, cancels: 1 },
    { how: 'Escape', isProcessing: true, cancels: 0 },
    { how: 'backdrop', isProcessing: false, cancels: 1 },
    { how: 'backdrop', isProcessing: true, cancels: 0 },
  ])('cancels on $how $cancels time(s) while processing is $isProcessing', async ({ how, isProcessing, cancels }) => {
    const { onCancel } = renderDialog(isProcessing);
    if (how === 'Escape') await userEvent.keyboard('{Escape}');
    // The backdrop is the layer's first child, hidden from assistive technology.
    else await userEvent.click(screen.getByRole('presentation').firstElementChild as HTMLElement);
    expect(onCancel).toHaveBeenCalledTimes(cancels);
    expect(screen.getByRole('alertdialog', { name: 'Delete transit location', description: 'Sure?' })).toBeTruthy();
  });

  it('reads Processing... with both buttons disabled while busy', () => {
    renderDialog(true);
    expect((screen.getByRole('button', { name: 'Processing...' }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole('button', { name: 'Cancel' }) as HTMLButtonElement).disabled).toBe(true);
  });
});
