import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { AuthContext, type AuthContextValue } from '../../core/auth/AuthContext';
import type { AuditPolicyState } from './AuditPolicyContext';
import { AuditPolicyProvider } from './AuditPolicyProvider';
import { isAuditAuthorized } from './isAuditAuthorized';
import { useAuditPolicy } from './useAuditPolicy';

describe('who may open the audit', () => {
  const loading: AuditPolicyState = { phase: 'loading' };
  const failed: AuditPolicyState = { phase: 'failed' };
  const everybody: AuditPolicyState = { phase: 'loaded', policy: 'all_users' };
  const managers: AuditPolicyState = { phase: 'loaded', policy: 'managers_only' };
  it.each<[string, string[], AuditPolicyState, boolean]>([
    ['nobody while the policy loads', ['Admins'], loading, false],
    ['a manager once the policy failed', ['Managers'], failed, true],
    ['an admin once the policy failed', ['Staff', 'Admins'], failed, true],
    ['an owner once the policy failed', ['Owners'], failed, true],
    ['other spellings of Managers', ['managers', 'MANAGERS', 'Manager'], failed, false],
    ['anyone when every user is admitted', [], everybody, true],
    ['staff under managers only', ['Staff'], managers, false],
    ['a manager under managers only', ['Managers'], managers, true],
  ])('%s', (_title, groups, state, admitted) => {
    expect(isAuditAuthorized(groups, state)).toBe(admitted);
  });
});

describe('the audit policy of a session', () => {
  let seen: ReturnType<typeof useAuditPolicy>;
  function Probe() {
    seen = useAuditPolicy();
    return null;
  }
  const tree = (groups: string[] | null) => (
    <AuthContext.Provider
      value={{ user: groups ? { id: 'u', username: 'u', name: '', email: '', groups } : null, isAuthenticated: groups !== null } as unknown as AuthContextValue}
    >
      <AuditPolicyProvider>
        <Probe />
      </AuditPolicyProvider>
    </AuthContext.Provider>
  );

  it('settles on "failed" at sign-in and goes back to "loading" at sign-out', () => {
    const view = render(tree(null));
    expect(seen).toEqual({ state: { phase: 'loading' }, auditAuthorized: false });
    view.rerender(tree(['Managers']));
    expect(seen).toEqual({ state: { phase: 'failed' }, auditAuthorized: true });
    view.rerender(tree(null));
    expect(seen.state).toEqual({ phase: 'loading' });
    view.rerender(tree(['Staff']));
    expect(seen).toEqual({ state: { phase: 'failed' }, auditAuthorized: false });
  });

  it('is "loading" outside the provider', () => {
    render(
      <AuthContext.Provider value={{ user: null } as unknown as AuthContextValue}>
        <Probe />
      </AuthContext.Provider>,
    );
    expect(seen.state).toEqual({ phase: 'loading' });
  });
});
