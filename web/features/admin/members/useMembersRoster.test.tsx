import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { WorkspaceContext, type WorkspaceContextValue } from '../../../core/workspace/WorkspaceContext';
import { deferredAnswers } from '../testing/answers';
import { HARBOR, workspaceValue } from '../testing/renderInConsole';
import { useMembersRoster } from './useMembersRoster';

const answers = vi.hoisted(() => ({ current: null as null | ReturnType<typeof import('../testing/answers').deferredAnswers> }));
vi.mock('../../../core/api/apiMethods', () => ({ apiGet: (path: string) => answers.current!.request(path) }));

const NORTHWIND = { id: 'ws-north', name: 'Northwind', slug: 'northwind', role: 'owner' };
const members = (id: string) => `/api/v1/workspaces/${id}/members`;
const invitations = (id: string) => `/api/v1/workspaces/${id}/invitations`;
const olivia = { user_id: 'u1', role: 'owner', email: 'olivia@shop.example' };
const bob = { id: 'i1', email: 'bob@example.com', role: 'staff', status: 'pending' };

let workspace: WorkspaceContextValue;
const wrapper = ({ children }: { children: ReactNode }) => <WorkspaceContext.Provider value={workspace}>{children}</WorkspaceContext.Provider>;

beforeEach(() => {
  answers.current = deferredAnswers();
  workspace = workspaceValue([HARBOR, NORTHWIND], HARBOR.id);
});

async function answer(path: string, value: unknown) {
  await act(async () => answers.current!.take(path).resolve(value));
}

describe('useMembersRoster', () => {
  it.each([
    ['bare lists', [olivia], [bob, { ...bob, id: 'i2', email: 'old@example.com', status: 'accepted' }]],
    ['envelopes', { items: [olivia] }, { items: [{ ...bob, status: 'revoked', id: 'i3' }, bob] }],
  ])('reads %s and keeps only the pending invitations', async (_, memberAnswer, invitationAnswer) => {
    const { result } = renderHook(() => useMembersRoster(), { wrapper });
    expect(result.current.loading).toBe(true);
    expect(result.current.workspaceId).toBe(HARBOR.id);
    await waitFor(() => expect(answers.current!.pending).toHaveLength(2));
    await answer(members(HARBOR.id), memberAnswer);
    expect(result.current.loading).toBe(true);
    await answer(invitations(HARBOR.id), invitationAnswer);
    expect(result.current.loading).toBe(false);
    expect(result.current.data).toEqual({ members: [olivia], pendingInvitations: [bob] });
  });

  it('takes any other shape as an empty list', async () => {
    const { result } = renderHook(() => useMembersRoster(), { wrapper });
    await waitFor(() => expect(answers.current!.pending).toHaveLength(2));
    await answer(members(HARBOR.id), { members: [olivia] });
    await answer(invitations(HARBOR.id), 'nothing');
    expect(result.current.data).toEqual({ members: [], pendingInvitations: [] });
  });

  it('never shows the rows of a workspace left while it loaded, even when they come last', async () => {
    const { result, rerender } = renderHook(() => useMembersRoster(), { wrapper });
    await waitFor(() => expect(answers.current!.pending).toHaveLength(2));
    workspace = workspaceValue([HARBOR, NORTHWIND], NORTHWIND.id);
    rerender();
    expect(result.current.workspaceId).toBe(NORTHWIND.id);
    await waitFor(() => expect(answers.current!.pending).toHaveLength(4));
    await answer(members(NORTHWIND.id), [{ user_id: 'u9', role: 'owner' }]);
    await answer(invitations(NORTHWIND.id), []);
    await answer(members(HARBOR.id), [olivia]);
    await answer(invitations(HARBOR.id), [bob]);
    expect(result.current.data).toEqual({ members: [{ user_id: 'u9', role: 'owner' }], pendingInvitations: [] });
    expect(result.current.loading).toBe(false);
  });

  it('clears the rows shown at once on a switch of workspace', async () => {
    const { result, rerender } = renderHook(() => useMembersRoster(), { wrapper });
    await waitFor(() => expect(answers.current!.pending).toHaveLength(2));
    await answer(members(HARBOR.id), [olivia]);
    await answer(invitations(HARBOR.id), []);
    expect(result.current.data?.members).toEqual([olivia]);
    workspace = workspaceValue([HARBOR, NORTHWIND], NORTHWIND.id);
    rerender();
    expect(result.current.data).toBeNull();
    expect(result.current.loading).toBe(true);
  });

  it('keeps the rows while a refetch runs and clears them when it fails', async () => {
    const { result } = renderHook(() => useMembersRoster(), { wrapper });
    await waitFor(() => expect(answers.current!.pending).toHaveLength(2));
    await answer(members(HARBOR.id), [olivia]);
    await answer(invitations(HARBOR.id), []);
    let refetched: Promise<void> | undefined;
    act(() => {
      refetched = result.current.refetch();
    });
    expect(result.current.loading).toBe(true);
    expect(result.current.data?.members).toEqual([olivia]);
    const failure = new APIClientError('Service unavailable', 503);
    await act(async () => answers.current!.take(members(HARBOR.id)).reject(failure));
    await act(async () => answers.current!.take(invitations(HARBOR.id)).resolve([]));
    await act(() => refetched!);
    expect(result.current.data).toBeNull();
    expect(result.current.error).toBe(failure);
    expect(result.current.loading).toBe(false);
  });

  it.each([
    ['an error', new TypeError('fetch failed'), 'fetch failed'],
    ['a value that is no error', 42, 'Unknown error'],
  ])('reports %s as a client error without status', async (_, thrown, message) => {
    const { result } = renderHook(() => useMembersRoster(), { wrapper });
    await waitFor(() => expect(answers.current!.pending).toHaveLength(2));
    await act(async () => answers.current!.take(invitations(HARBOR.id)).reject(thrown));
    expect(result.current.error).toBeInstanceOf(APIClientError);
    expect(result.current.error?.message).toBe(message);
    expect(result.current.error?.statusCode).toBeUndefined();
  });

  it('asks for nothing while a choice of workspace is needed', () => {
    workspace = workspaceValue([HARBOR, NORTHWIND], null);
    const { result } = renderHook(() => useMembersRoster(), { wrapper });
    expect(result.current).toMatchObject({ data: null, loading: false, error: null, workspaceId: null });
    expect(answers.current!.request).not.toHaveBeenCalled();
  });
});
