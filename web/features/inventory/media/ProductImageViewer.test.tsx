import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionModal } from '../../../core/section/SectionModal';
import { ProductImageViewer } from './ProductImageViewer';

/** A drawer that opens the viewer, and a dialog that may open over the viewer. */
function Page() {
  const [drawer, setDrawer] = useState(true);
  const [viewer, setViewer] = useState(false);
  const [dialog, setDialog] = useState(false);
  return (
    <>
      <SectionDrawer open={drawer} onClose={() => setDrawer(false)} className="t-drawer" backdropClassName="t-backdrop" label="Drawer">
        <button type="button" onClick={() => setViewer(true)}>
          Open viewer
        </button>
      </SectionDrawer>
      {viewer && <ProductImageViewer images={['a.png', 'b.png']} index={0} onIndex={() => undefined} onClose={() => setViewer(false)} />}
      {viewer && (
        <button type="button" onClick={() => setDialog(true)}>
          Open dialog over viewer
        </button>
      )}
      {dialog && (
        <SectionModal prefix="t" portal eyebrow="Step" title="Dialog" closeLabel="Close dialog" onClose={() => setDialog(false)}>
          <button type="button">Inside dialog</button>
        </SectionModal>
      )}
    </>
  );
}

const open = (name: string) => screen.queryByRole('dialog', { name }) !== null;

describe('the image viewer on the overlay stack', () => {
  it('lets each Escape close only the topmost of drawer, viewer and a dialog above it', async () => {
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole('button', { name: 'Open viewer' }));
    await user.click(screen.getByRole('button', { name: 'Open dialog over viewer', hidden: true }));
    expect(screen.getAllByRole('dialog', { hidden: true })).toHaveLength(3);

    await user.keyboard('{Escape}');
    expect(open('Dialog')).toBe(false);
    expect(screen.queryAllByRole('dialog', { hidden: true })).toHaveLength(2);

    await user.keyboard('{Escape}');
    expect(screen.queryAllByRole('dialog', { hidden: true })).toHaveLength(1);
    expect(open('Drawer')).toBe(true);

    await user.keyboard('{Escape}');
    expect(screen.queryAllByRole('dialog', { hidden: true })).toHaveLength(0);
  });
});
