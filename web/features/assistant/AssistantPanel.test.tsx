import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { SectionModal } from '../../core/section/SectionModal';
import { AssistantPanel } from './AssistantPanel';

vi.mock('../../core/session/ApiSessionContext', () => ({ useApiSession: () => null }));
vi.mock('../../core/session/useStore', () => ({ useStore: () => ({ currentStore: { id: 'store-1' } }) }));
vi.mock('./useAssistantLocalReply', () => ({ useAssistantLocalReply: () => async () => ({ text: '' }) }));

/** The assistant beside a page whose dialog can open while the assistant is open; while busy the dialog ignores Escape. */
function Page({ busy }: { busy: boolean }) {
  const [dialog, setDialog] = useState(false);
  return (
    <>
      <AssistantPanel storeName="Main Store" />
      <button type="button" onClick={() => setDialog(true)}>
        Open dialog
      </button>
      {dialog && (
        <SectionModal prefix="t" eyebrow="Step" title="Dialog" closeLabel="Close dialog" onClose={busy ? undefined : () => setDialog(false)}>
          <button type="button" onClick={() => setDialog(false)}>
            Done
          </button>
        </SectionModal>
      )}
    </>
  );
}

describe('the assistant on the overlay stack', () => {
  it.each([
    { busy: false, title: 'a dialog opened above it closes first' },
    { busy: true, title: 'a busy dialog opened above it keeps the Escape from reaching the assistant' },
  ])('$title; the next Escape closes the assistant', async ({ busy }) => {
    const user = userEvent.setup();
    render(<Page busy={busy} />);
    await user.click(screen.getByRole('button', { name: /assistant/i }));
    await user.click(screen.getByRole('button', { name: 'Open dialog' }));
    expect(screen.getAllByRole('dialog', { hidden: true })).toHaveLength(2);

    await user.keyboard('{Escape}');
    expect(screen.getAllByRole('dialog', { hidden: true })).toHaveLength(busy ? 2 : 1);
    if (busy) await user.click(screen.getByRole('button', { name: 'Done' }));
    expect(screen.queryByRole('dialog', { name: 'Dialog', hidden: true })).toBeNull();
    expect(screen.getAllByRole('dialog', { hidden: true })).toHaveLength(1);

    await user.keyboard('{Escape}');
    expect(screen.queryAllByRole('dialog', { hidden: true })).toHaveLength(0);
  });
});
