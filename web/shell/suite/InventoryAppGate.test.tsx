import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { AccountSummary } from '../../core/account/AccountSummary';
import type { InventoryHostApi } from '../../core/session/InventoryHostApi';
import type { Workspace } from '../../core/workspace/Workspace';
import { WorkspaceContext, type WorkspaceContextValue } from '../../core/workspace/WorkspaceContext';
import { InventoryAppGate } from './InventoryAppGate';

const seen: InventoryHostApi[] = [];
vi.mock('./InventoryApp', () => ({
  InventoryApp: ({ api }: { api: InventoryHostApi }) => {
    seen.push(api);
    return <p>suite of {api.tenantId}</p>;
  },
}));

// No health check leaves the test: the AI service counts as not reachable.
vi.mock('../../core/ai/checkAiHealth', () => ({ checkAiHealth: async () => false }));

const ws = (id: string): Workspace => ({ id, name: id, slug: id, role: 'owner' }) as Workspace;
const SESSION = { name: 'Olivia Owner', role: 'Owner', onLogout: async () => {} } as AccountSummary;

function gate(fields: Partial<WorkspaceContextValue>, onExit = vi.fn()) {
  const value = { workspaces: [], activeWorkspaceId: null, error: null, reload: vi.fn(async () => {}), needsSelection: false, ...fields } as WorkspaceContextValue;
  return (
    <WorkspaceContext.Provider value={value}>
      <InventoryAppGate onExit={onExit} session={SESSION} />
    </WorkspaceContext.Provider>
  );
}

describe('InventoryAppGate', () => {
  it.each<{ title: string; fields: Partial<WorkspaceContextValue>; shows: string }>([
    { title: 'the active workspace', fields: { workspaces: [ws('a'), ws('b')], activeWorkspaceId: 'b' }, shows: 'suite of b' },
    { title: 'the only workspace when none was chosen', fields: { workspaces: [ws('a')], activeWorkspaceId: null }, shows: 'suite of a' },
    { title: 'the only workspace when the choice is stale', fields: { workspaces: [ws('a')], activeWorkspaceId: 'gone' }, shows: 'suite of a' },
    { title: 'nothing with two workspaces and no choice', fields: { workspaces: [ws('a'), ws('b')], activeWorkspaceId: null }, shows: 'Loading your workspace…' },
    { title: 'nothing with no workspace', fields: {}, shows: 'Loading your workspace…' },
  ])('opens $title', ({ fields, shows }) => {
    render(gate(fields));
    expect(screen.getByText(shows)).toBeTruthy();
  });

  it('keeps one session object per workspace across renders', () => {
    seen.length = 0;
    const view = render(gate({ workspaces: [ws('a')], needsSelection: false }));
    view.rerender(gate({ workspaces: [ws('a')], needsSelection: true }));
    view.rerender(gate({ workspaces: [ws('a'), ws('b')], activeWorkspaceId: 'b' }));
    expect(seen[0]).toBe(seen[1]);
    expect(seen[2]).not.toBe(seen[1]);
    expect(seen[2].tenantId).toBe('b');
    // The build's API base URL configures AI, so every session carries its client.
    expect(seen[0].ai?.availability()).toMatchObject({ configured: true, ready: false });
  });

  it('offers a retry and a way back when the workspaces failed to load', async () => {
    const onExit = vi.fn();
    const reload = vi.fn(async () => {});
    render(gate({ error: new Error('down'), reload }, onExit));
    expect(screen.getByRole('heading', { name: "Can't reach the Quillmarsh server" })).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    await userEvent.click(screen.getByRole('button', { name: 'Back to Workspace' }));
    expect(reload).toHaveBeenCalledTimes(1);
    expect(onExit).toHaveBeenCalledTimes(1);
  });
});
