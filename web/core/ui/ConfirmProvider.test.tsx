import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useRef, useState, type ReactNode } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { Confirm } from './confirmOptions';
import { ConfirmProvider } from './ConfirmProvider';
import { useConfirm } from './useConfirm';
import { useDiscardGuard } from './useDiscardGuard';
import { useFocusTrap } from './useFocusTrap';

let confirm: Confirm;
function Grab() {
  confirm = useConfirm();
  return null;
}

function renderProvider(children?: ReactNode) {
  return render(
    <ConfirmProvider>
      <Grab />
      {children}
    </ConfirmProvider>,
  );
}

describe('useConfirm', () => {
  it('throws outside its provider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => useConfirm())).toThrow('useConfirm must be used inside <ConfirmProvider>.');
    vi.restoreAllMocks();
  });
});

describe('ConfirmPrompt', () => {
  it.each<{ title: string; answer: (user: ReturnType<typeof userEvent.setup>) => Promise<void>; result: boolean }>([
    { title: 'Confirm', answer: (user) => user.click(screen.getByRole('button', { name: 'Delete' })), result: true },
    { title: 'Cancel', answer: (user) => user.click(screen.getByRole('button', { name: 'Cancel' })), result: false },
    { title: 'Enter right away (the focus is on Cancel)', answer: (user) => user.keyboard('{Enter}'), result: false },
    { title: 'Escape', answer: (user) => user.keyboard('{Escape}'), result: false },
    {
      title: 'a mouse-down on the backdrop',
      answer: async () => void fireEvent.mouseDown(screen.getByRole('alertdialog').parentElement!),
      result: false,
    },
  ])('answers $result on $title and goes away', async ({ answer, result }) => {
    const user = userEvent.setup();
    renderProvider();
    let pending!: Promise<boolean>;
    act(() => {
      pending = confirm({ title: 'Delete product?', message: 'It cannot be undone.', confirmLabel: 'Delete', tone: 'danger' });
    });
    const dialog = screen.getByRole('alertdialog', { name: 'Delete product?' });
    expect(dialog.getAttribute('aria-describedby')).toBe('inv-confirm-message');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cancel' }));
    await answer(user);
    await expect(pending).resolves.toBe(result);
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('stays open on a mouse-down inside the box and shows the tone and default labels', async () => {
    renderProvider();
    act(() => void confirm({ title: 'Send it?' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Send it?' });
    fireEvent.mouseDown(dialog);
    expect(screen.getByRole('alertdialog')).toBeTruthy();
    expect(dialog.hasAttribute('aria-describedby')).toBe(false);
    expect(screen.getByRole('button', { name: 'Confirm' }).className).toBe('inv-confirm-button inv-confirm-button--primary');
    expect(dialog.querySelector('.inv-confirm-icon--primary')).not.toBeNull();
  });

  it('answers false to the first caller when a second prompt replaces it', async () => {
    const user = userEvent.setup();
    renderProvider();
    let first!: Promise<boolean>;
    let second!: Promise<boolean>;
    act(() => {
      first = confirm({ title: 'First?' });
    });
    act(() => {
      second = confirm({ title: 'Second?' });
    });
    await expect(first).resolves.toBe(false);
    expect(screen.getAllByRole('alertdialog')).toHaveLength(1);
    expect(screen.getByRole('alertdialog', { name: 'Second?' })).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cancel' }));
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    await expect(second).resolves.toBe(true);
  });

  it('answers false when the provider goes away with a prompt open', async () => {
    const view = renderProvider();
    let pending!: Promise<boolean>;
    act(() => {
      pending = confirm({ title: 'Leave?' });
    });
    view.unmount();
    await expect(pending).resolves.toBe(false);
  });
});

function Drawer({ dirty, onClose }: { dirty: boolean; onClose: () => void }) {
  const ref = useRef<HTMLDivElement>(null);
  const close = useDiscardGuard(dirty, onClose);
  useFocusTrap(ref, true, () => void close());
  return (
    <div ref={ref} role="dialog" aria-label="Edit product">
      <input aria-label="Name" />
      <button type="button" onClick={() => void close()}>
        Close drawer
      </button>
    </div>
  );
}

describe('useDiscardGuard', () => {
  it('closes at once without changes', async () => {
    const onClose = vi.fn();
    renderProvider(<Drawer dirty={false} onClose={onClose} />);
    await userEvent.click(screen.getByRole('button', { name: 'Close drawer' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it.each([
    { choice: 'Keep editing', closes: false },
    { choice: 'Discard', closes: true },
  ])('with changes, $choice closes: $closes', async ({ choice, closes }) => {
    const onClose = vi.fn();
    renderProvider(<Drawer dirty onClose={onClose} />);
    await userEvent.click(screen.getByRole('button', { name: 'Close drawer' }));
    const prompt = screen.getByRole('alertdialog', { name: 'Discard your changes?' });
    expect(prompt.textContent).toContain('You have information here that hasn’t been saved. If you leave now it will be lost.');
    expect(screen.getByRole('button', { name: 'Discard' }).className).toContain('inv-confirm-button--danger');
    await userEvent.click(screen.getByRole('button', { name: choice }));
    await act(async () => {});
    expect(onClose).toHaveBeenCalledTimes(closes ? 1 : 0);
  });

  it('Escape in a drawer with a prompt open closes only the prompt', async () => {
    const onClose = vi.fn();
    renderProvider(<Drawer dirty onClose={onClose} />);
    await userEvent.click(screen.getByRole('button', { name: 'Close drawer' }));
    expect(screen.getByRole('alertdialog')).toBeTruthy();
    await userEvent.keyboard('{Escape}');
    await act(async () => {});
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(screen.getByRole('dialog', { name: 'Edit product' })).toBeTruthy();
    expect(onClose).not.toHaveBeenCalled();
  });
});

function TrapHarness({ children, onEscape }: { children: ReactNode; onEscape?: () => void }) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  useFocusTrap(ref, open, onEscape);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Open
      </button>
      <button type="button">Outside</button>
      {open && (
        <div ref={ref} data-testid="trap">
          {children}
          <button type="button" onClick={() => setOpen(false)}>
            Shut
          </button>
        </div>
      )}
    </>
  );
}

describe('useFocusTrap', () => {
  it('moves the focus in, wraps Tab both ways and gives it back', async () => {
    const user = userEvent.setup();
    render(
      <TrapHarness>
        <input aria-label="First" />
        <button type="button" disabled>
          Disabled
        </button>
        <div hidden>
          <button type="button">Hidden</button>
        </div>
        <a href="#x">Link</a>
      </TrapHarness>,
    );
    const opener = screen.getByRole('button', { name: 'Open' });
    await user.click(opener);
    expect(document.activeElement).toBe(screen.getByLabelText('First'));
    await user.tab({ shift: true });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Shut' }));
    await user.tab();
    expect(document.activeElement).toBe(screen.getByLabelText('First'));
    await user.tab();
    expect(document.activeElement).toBe(screen.getByRole('link', { name: 'Link' }));
    await user.click(screen.getByRole('button', { name: 'Shut' }));
    expect(document.activeElement).toBe(opener);
  });

  it('keeps the focus on the container when its only focusable element is hidden', async () => {
    const user = userEvent.setup();
    function Only() {
      const ref = useRef<HTMLDivElement>(null);
      useFocusTrap(ref, true);
      return (
        <div ref={ref} data-testid="box">
          <div hidden>
            <button type="button">Hidden</button>
          </div>
        </div>
      );
    }
    render(<Only />);
    const box = screen.getByTestId('box');
    expect(document.activeElement).toBe(box);
    const tab = new KeyboardEvent('keydown', { key: 'Tab', bubbles: true, cancelable: true });
    box.dispatchEvent(tab);
    expect(tab.defaultPrevented).toBe(true);
    await user.tab();
    expect(document.activeElement).toBe(box);
  });

  it.each([
    { title: 'calls the escape handler', alert: false, calls: 1 },
    { title: 'leaves Escape to an open confirmation prompt', alert: true, calls: 0 },
  ])('$title', async ({ alert, calls }) => {
    const onEscape = vi.fn();
    render(
      <>
        <TrapHarness onEscape={onEscape}>
          <input aria-label="First" />
        </TrapHarness>
        {alert && <div role="alertdialog" aria-label="Prompt" />}
      </>,
    );
    await userEvent.click(screen.getByRole('button', { name: 'Open' }));
    await userEvent.keyboard('{Escape}');
    expect(onEscape).toHaveBeenCalledTimes(calls);
  });
});
