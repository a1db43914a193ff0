// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { isAppBetaLocked } from './isAppBetaLocked';
import { lockReasonFor } from './lockReasonFor';
import { SUITE_APPS } from './suiteApps';

vi.mock('../../core/config/buildSettings', async (original) => ({
  ...(await original<typeof import('../../core/config/buildSettings')>()),
  COMING_SOON_APPS_OPEN: true,
}));

describe('a test build', () => {
  it.each(['ecommerce', 'crm'])('opens %s, which the catalogue holds back', (id) => {
    expect(isAppBetaLocked(id)).toBe(false);
    expect(lockReasonFor(SUITE_APPS.find((app) => app.id === id)!, false)).toBeNull();
  });

  it('still keeps the administration to owners and admins', () => {
    expect(lockReasonFor(SUITE_APPS.find((app) => app.id === 'admin')!, false)).toBe('role');
  });
});
