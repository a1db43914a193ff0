import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useRef, useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { ConfirmProvider } from './ConfirmProvider';
import { ModalDialog } from './ModalDialog';
import { useConfirm } from './useConfirm';
import { useFocusTrap } from './useFocusTrap';

/** A drawer whose button opens a frame; confirming removes the button, as retiring a serial removes its row. */
function DrawerWithDialog({ kind }: { kind: 'frame' | 'prompt' }) {
  const drawer = useRef<HTMLElement>(null);
  const [drawerOpen, setDrawerOpen] = useState(true);
  const [dialogOpen, setDialogOpen] = useState(false);
  const [buttonShown, setButtonShown] = useState(true);
  const confirm = useConfirm();
  useFocusTrap(drawer, drawerOpen, () => setDrawerOpen(false));
  if (!drawerOpen) return <p>drawer closed</p>;

  const open = async () => {
    if (kind === 'frame') return setDialogOpen(true);
    if (await confirm({ title: 'Retire it?' })) setButtonShown(false);
  };
  return (
    <>
      <aside ref={drawer} role="dialog" aria-label="Drawer" tabIndex={-1}>
        <button type="button">First</button>
        {buttonShown && (
          <button type="button" onClick={() => void open()}>
            Opener
          </button>
        )}
      </aside>
      {dialogOpen && (
        <ModalDialog overlayClassName="overlay" className="frame" labelledBy="frame-title" onDismiss={() => setDialogOpen(false)}>
          <h2 id="frame-title">Frame</h2>
          <button type="button">Inside</button>
          <button
            type="button"
            onClick={() => {
              setButtonShown(false);
              setDialogOpen(false);
            }}
          >
            Confirm
          </button>
        </ModalDialog>
      )}
    </>
  );
}

const drawer = () => screen.getByRole('dialog', { name: 'Drawer' });

describe('the modal frame', () => {
  it('takes the focus on opening and keeps Tab inside', async () => {
    render(<DrawerWithDialog kind="frame" />, { wrapper: ConfirmProvider });
    await userEvent.click(screen.getByRole('button', { name: 'Opener' }));
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Inside' }));
    await userEvent.tab();
    await userEvent.tab();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Inside' }));
  });

  it('leaves the focus on a control that took it itself on opening', () => {
    render(
      <ModalDialog overlayClassName="overlay" className="frame" labelledBy="t">
        <h2 id="t">Find an invoice</h2>
        <button type="button">Close</button>
        <input aria-label="Search" autoFocus />
      </ModalDialog>,
    );
    expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Search' }));
  });

  it('keeps the focus when the focused control is disabled under it, so Escape still closes', async () => {
    const dismissed = vi.fn();
    render(
      <ModalDialog overlayClassName="overlay" className="frame" labelledBy="t" onDismiss={dismissed}>
        <h2 id="t">Display settings</h2>
        <button type="button">Make text smaller</button>
      </ModalDialog>,
    );
    const step = screen.getByRole('button', { name: 'Make text smaller' });
    step.focus();
    // As a browser does when a focused button becomes disabled: the focus drops to the page body.
    act(() => {
      step.blur();
      step.setAttribute('disabled', '');
    });
    await vi.waitFor(() => expect(document.activeElement).toBe(screen.getByRole('dialog')));
    await userEvent.keyboard('{Escape}');
    expect(dismissed).toHaveBeenCalledTimes(1);
  });

  it('closes an alert dialog frame on Escape, unless a prompt lies over it', async () => {
    const dismissed = vi.fn();
    render(
      <ModalDialog role="alertdialog" overlayClassName="overlay" className="frame" labelledBy="t" onDismiss={dismissed}>
        <h2 id="t">Delete?</h2>
        <button type="button">Cancel</button>
      </ModalDialog>,
    );
    await userEvent.keyboard('{Escape}');
    expect(dismissed).toHaveBeenCalledTimes(1);
  });

  it.each<{ title: string; kind: 'frame' | 'prompt'; close: () => Promise<unknown>; focused: () => HTMLElement }>([
    {
      title: 'Escape in a frame gives the focus back to its opener',
      kind: 'frame',
      close: () => userEvent.keyboard('{Escape}'),
      focused: () => screen.getByRole('button', { name: 'Opener' }),
    },
    {
      title: 'a frame whose opener went away gives it to the drawer that held the opener',
      kind: 'frame',
      close: () => userEvent.click(screen.getByRole('button', { name: 'Confirm' })),
      focused: drawer,
    },
    {
      title: 'a prompt answered no gives the focus back to its opener',
      kind: 'prompt',
      close: () => userEvent.click(screen.getByRole('button', { name: 'Cancel' })),
      focused: () => screen.getByRole('button', { name: 'Opener' }),
    },
    {
      title: 'a prompt whose opener went away gives it to the drawer that held the opener',
      kind: 'prompt',
      close: () => userEvent.click(screen.getByRole('button', { name: 'Confirm' })),
      focused: drawer,
    },
  ])('$title, so Escape then closes the drawer', async ({ kind, close, focused }) => {
    render(<DrawerWithDialog kind={kind} />, { wrapper: ConfirmProvider });
    await userEvent.click(screen.getByRole('button', { name: 'Opener' }));
    await close();
    expect(document.activeElement).toBe(focused());
    act(() => {
      fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    });
    expect(screen.getByText('drawer closed')).toBeTruthy();
  });
});
