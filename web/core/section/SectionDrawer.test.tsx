import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { SectionModal } from './SectionModal';
import { SectionDrawer } from './SectionDrawer';
import { SectionDrawerHeader } from './SectionDrawerHeader';

type Placement = 'inline' | 'portal';

/** A page with a drawer, and a dialog that opens from the drawer or from the page. */
function Page({ placement = 'inline' }: { placement?: Placement }) {
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [modalOpen, setModalOpen] = useState(false);
  const modal = modalOpen && (
    <SectionModal prefix="t" portal={placement === 'portal'} eyebrow="Step" title="Dialog" closeLabel="Close dialog" onClose={() => setModalOpen(false)}>
      <button type="button">Inside dialog</button>
    </SectionModal>
  );
  return (
    <>
      <button type="button" onClick={() => setDrawerOpen(true)}>
        Open drawer
      </button>
      <button type="button" onClick={() => setModalOpen(true)}>
        Open dialog from page
      </button>
      <SectionDrawer open={drawerOpen} onClose={() => setDrawerOpen(false)} portal={placement === 'portal'} className="t-drawer" backdropClassName="t-backdrop" label="Drawer">
        <SectionDrawerHeader className="t-head" closeClassName="t-close" closeLabel="Close drawer" onClose={() => setDrawerOpen(false)}>
          <h2>Heading</h2>
        </SectionDrawerHeader>
        <button type="button" onClick={() => setModalOpen(true)}>
          Open dialog
        </button>
        {placement === 'inline' && modal}
      </SectionDrawer>
      {(placement === 'portal' || !drawerOpen) && modal}
    </>
  );
}

const drawer = () => screen.queryByRole('dialog', { name: 'Drawer' });
const dialog = () => screen.queryByRole('dialog', { name: 'Dialog' });
const button = (name: string) => screen.getByRole('button', { name });

describe('the section drawer and dialog on one overlay stack', () => {
  it.each<Placement>(['inline', 'portal'])('Escape closes a dialog opened from the drawer (%s) alone, then the drawer', async (placement) => {
    render(<Page placement={placement} />);
    await userEvent.click(button('Open drawer'));
    await userEvent.click(button('Open dialog'));
    expect(dialog()?.contains(document.activeElement)).toBe(true);

    await userEvent.keyboard('{Escape}');
    expect(dialog()).toBeNull();
    expect(drawer()).not.toBeNull();
    expect(document.activeElement).toBe(button('Open dialog'));

    await userEvent.keyboard('{Escape}');
    expect(drawer()).toBeNull();
    expect(document.activeElement).toBe(button('Open drawer'));
  });

  it('leaves the drawer open when Escape reaches it while a dialog is open above it', async () => {
    render(<Page placement="portal" />);
    await userEvent.click(button('Open drawer'));
    await userEvent.click(button('Open dialog'));
    // The focus is back in the drawer, as when a control under the dialog takes it.
    button('Open dialog').focus();
    await userEvent.keyboard('{Escape}');
    expect(drawer()).not.toBeNull();
    expect(dialog()).not.toBeNull();
  });

  it.each([
    ['the drawer by Escape', 'Open drawer', '{Escape}'],
    ['the drawer by its close button', 'Open drawer', 'Close drawer'],
    ['a dialog by Escape', 'Open dialog from page', '{Escape}'],
    ['a dialog by its close button', 'Open dialog from page', 'Close dialog'],
  ])('gives the focus back to its opener after closing %s', async (_, opener, close) => {
    render(<Page />);
    await userEvent.click(button(opener));
    expect(drawer() ?? dialog()).not.toBeNull();
    if (close.startsWith('{')) await userEvent.keyboard(close);
    else await userEvent.click(button(close));
    expect(drawer() ?? dialog()).toBeNull();
    expect(document.activeElement).toBe(button(opener));
  });

  it.each([
    ['Tab from the last control', 'Open dialog', '{Tab}', 'Close drawer'],
    ['Shift+Tab from the first control', 'Close drawer', '{Shift>}{Tab}{/Shift}', 'Open dialog'],
  ])('keeps the focus inside the open drawer: %s', async (_, from, keys, to) => {
    render(<Page />);
    await userEvent.click(button('Open drawer'));
    button(from).focus();
    await userEvent.keyboard(keys);
    expect(document.activeElement).toBe(button(to));
  });

  it('is hidden from the page while closed and closes on a press on its backdrop', async () => {
    const { container } = render(<Page />);
    expect(container.querySelector('.t-drawer')?.getAttribute('aria-hidden')).toBe('true');
    await userEvent.click(button('Open drawer'));
    expect(container.querySelector('.t-drawer')?.className).toBe('t-drawer open');
    await userEvent.click(container.querySelector('.t-backdrop.visible')!);
    expect(drawer()).toBeNull();
  });

  it.each<Placement>(['inline', 'portal'])('locks the page scroll while the drawer is open (%s), also under its dialog', async (placement) => {
    document.body.style.overflow = 'auto';
    render(<Page placement={placement} />);
    await userEvent.click(button('Open drawer'));
    expect(document.body.style.overflow).toBe('hidden');
    await userEvent.click(button('Open dialog'));
    await userEvent.keyboard('{Escape}');
    expect(document.body.style.overflow).toBe('hidden');
    await userEvent.keyboard('{Escape}');
    expect(document.body.style.overflow).toBe('auto');
  });
});
