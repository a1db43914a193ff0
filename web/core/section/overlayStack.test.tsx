import { act, fireEvent, render, screen } from '@testing-library/react';
import { useRef, useState, type ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { SessionExpiredModal } from '../auth/SessionExpiredModal';
import { ConfirmDialog } from '../classic/ConfirmDialog';
import { useOutsideDismiss } from '../suite/useOutsideDismiss';
import { ModalDialog } from '../ui/ModalDialog';
import { usePickerDismissal } from '../ui/usePickerDismissal';
import { SectionDrawer } from './SectionDrawer';

interface LayerProps {
  onClose: () => void;
  children?: ReactNode;
}

function Drawer({ onClose, children }: LayerProps) {
  return (
    <SectionDrawer open onClose={onClose} className="t-drawer" backdropClassName="t-backdrop" label="Drawer">
      {children}
    </SectionDrawer>
  );
}

function Dialog({ onClose, children }: LayerProps) {
  return (
    <ModalDialog overlayClassName="t-overlay" className="t-dialog" labelledBy="t-title" onDismiss={onClose}>
      <h2 id="t-title">Dialog</h2>
      {children}
    </ModalDialog>
  );
}

function SuiteMenu({ onClose, children }: LayerProps) {
  const ref = useRef<HTMLDivElement>(null);
  useOutsideDismiss(ref, true, onClose);
  return <div ref={ref}>{children}</div>;
}

function Picker({ onClose }: LayerProps) {
  const ref = useRef<HTMLDivElement>(null);
  usePickerDismissal(true, [ref], onClose, onClose);
  return <div ref={ref}>Days</div>;
}

const ClassicConfirm = ({ onClose }: LayerProps) => <ConfirmDialog isOpen title="Sure?" message="It goes." onConfirm={() => undefined} onCancel={onClose} />;

const SessionExpired = ({ onClose }: LayerProps) => <SessionExpiredModal isOpen onSignInAgain={onClose} />;

/** A lower layer whose button opens an upper one inside it, as a menu opens from a drawer. */
function TwoLayers({ Lower, Upper }: { Lower: (props: LayerProps) => ReactNode; Upper: (props: LayerProps) => ReactNode }) {
  const [open, setOpen] = useState({ lower: true, upper: false });
  const shown = (['lower', 'upper'] as const).filter((layer) => open[layer]);
  return (
    <>
      <output>{shown.join(' ') || 'none'}</output>
      {open.lower && (
        <Lower onClose={() => setOpen((now) => ({ ...now, lower: false }))}>
          <button type="button" onClick={() => setOpen((now) => ({ ...now, upper: true }))}>
            Open upper
          </button>
          {open.upper && <Upper onClose={() => setOpen((now) => ({ ...now, upper: false }))} />}
        </Lower>
      )}
    </>
  );
}

const shown = () => screen.getByRole('status').textContent;
const pressEscape = () => fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });

describe('Escape with two layers open', () => {
  it.each([
    { upper: 'a menu', lower: 'the drawer it opened from', Lower: Drawer, Upper: SuiteMenu },
    { upper: 'a date picker', lower: 'its dialog', Lower: Dialog, Upper: Picker },
    { upper: 'an older screen confirmation', lower: 'a menu', Lower: SuiteMenu, Upper: ClassicConfirm },
    { upper: 'the expired-session dialog', lower: 'a drawer', Lower: Drawer, Upper: SessionExpired },
    { upper: 'a date picker', lower: 'the menu it opened from', Lower: SuiteMenu, Upper: Picker },
  ])('closes $upper, not $lower, and then $lower', async ({ Lower, Upper }) => {
    render(<TwoLayers Lower={Lower} Upper={Upper} />);
    act(() => screen.getByRole('button', { name: 'Open upper' }).focus());
    fireEvent.click(screen.getByRole('button', { name: 'Open upper' }));
    expect(shown()).toBe('lower upper');

    pressEscape();
    expect(shown()).toBe('lower');

    // The next key press comes later: the focus has found its way back by then.
    await act(async () => undefined);
    pressEscape();
    expect(shown()).toBe('none');
  });
});
