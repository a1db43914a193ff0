// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { API_ENDPOINTS } from './endpoints';

type Entry = string | ((...ids: string[]) => string);

function entries(node: object, prefix = ''): Array<[string, Entry]> {
  return Object.entries(node).flatMap(([key, value]) =>
    typeof value === 'object' ? entries(value as object, `${prefix}${key}.`) : [[`${prefix}${key}`, value as Entry]],
  );
}

const all = entries(API_ENDPOINTS);
const pathOf = (entry: Entry) => (typeof entry === 'string' ? entry : entry(...Array.from({ length: entry.length }, (_, i) => `ID${i}`)));

describe('API_ENDPOINTS', () => {
  it('holds 168 entries, every one under /api/v1/ but health and root', () => {
    expect(all).toHaveLength(168);
    const outside = all.filter(([, entry]) => !pathOf(entry).startsWith('/api/v1/')).map(([name]) => name);
    expect(outside).toEqual(['health', 'root']);
  });

  it('builders insert every argument as its own path segment', () => {
    const withArgs = all.filter(([, entry]) => typeof entry === 'function');
    for (const [name, entry] of withArgs) {
      const path = pathOf(entry);
      expect(path, name).not.toMatch(/undefined|\/\//);
      for (let i = 0; i < (entry as () => string).length; i += 1) expect(path, name).toContain(`/ID${i}`);
    }
  });

  it.each<[string, string]>([
    [API_ENDPOINTS.health, '/health'],
    [API_ENDPOINTS.root, '/'],
    [API_ENDPOINTS.users.list, '/api/v1/users/'],
    [API_ENDPOINTS.users.create, '/api/v1/users'],
    [API_ENDPOINTS.accounting.reports.profitLoss, '/api/v1/reports/profit-and-loss'],
    [API_ENDPOINTS.accounting.reports.balanceSheet, '/api/v1/reports/balance-sheet'],
    [API_ENDPOINTS.accounting.reports.taxSummary, '/api/v1/accounting/reports/tax-summary'],
    [API_ENDPOINTS.accounting.transactions.get('j1'), '/api/v1/journal-entries/j1'],
    [API_ENDPOINTS.accounting.transactions.reverse('j1'), '/api/v1/journal-entries/j1/reverse'],
    [API_ENDPOINTS.accounting.accounts.deactivate(4), '/api/v1/accounts/4/deactivate'],
    [API_ENDPOINTS.accounting.categories.update('c'), '/api/v1/accounting/categories/c'],
    [API_ENDPOINTS.accounting.fiscal.closePeriod('p2'), '/api/v1/fiscal/periods/p2/close'],
    [API_ENDPOINTS.accounting.fiscal.year('y'), '/api/v1/fiscal/years/y'],
    [API_ENDPOINTS.products.inventoryIntake, '/api/v1/inventory/intake'],
    [API_ENDPOINTS.products.uploadUrl('p1'), '/api/v1/products/p1/upload-url'],
    [API_ENDPOINTS.productCategories.image('c1'), '/api/v1/categories/c1/images'],
    [API_ENDPOINTS.statistics.inventorySummary, '/api/v1/statistics/inventory/summary'],
    [API_ENDPOINTS.statistics.revenueTrend, '/api/v1/statistics/revenue-trend'],
    [API_ENDPOINTS.invoices.updatePayment('i1', 'p2'), '/api/v1/invoices/i1/payments/p2'],
    [API_ENDPOINTS.invoices.paymentReceipt('i1', 'p2'), '/api/v1/invoices/i1/payments/p2/receipt'],
    [API_ENDPOINTS.invoices.linkedReturns('i1'), '/api/v1/invoices/i1/returns'],
    [API_ENDPOINTS.returns.lookup, '/api/v1/returns/lookup'],
    [API_ENDPOINTS.images.delete('p1', 'k%2Fa.jpg'), '/api/v1/products/p1/images/k%2Fa.jpg'],
    [API_ENDPOINTS.images.delete('p1', 'k/a.jpg'), '/api/v1/products/p1/images/k/a.jpg'],
    [API_ENDPOINTS.reports.invoicesDetail, '/api/v1/reports/invoices/detail'],
    [API_ENDPOINTS.reports.returnsExchanges, '/api/v1/reports/returns'],
    [API_ENDPOINTS.customers.search, '/api/v1/customers'],
    [API_ENDPOINTS.representatives.delete('r'), '/api/v1/representatives/r'],
    [API_ENDPOINTS.users.removeGroup('u1', 'Admins'), '/api/v1/users/u1/groups/Admins'],
    [API_ENDPOINTS.users.workspaceMembers('w1'), '/api/v1/workspaces/w1/members'],
    [API_ENDPOINTS.users.changePassword, '/api/v1/users/me/change-password'],
    [API_ENDPOINTS.transit.locations.rename('l1'), '/api/v1/transit/locations/l1'],
    [API_ENDPOINTS.transit.move, '/api/v1/transit/move'],
    [API_ENDPOINTS.audits.markMissing('a1'), '/api/v1/audits/a1/mark-missing'],
    [API_ENDPOINTS.audits.counts('a1'), '/api/v1/audits/a1/counts'],
    [API_ENDPOINTS.waivers.void('w1'), '/api/v1/waivers/w1/void'],
    [API_ENDPOINTS.publicSites.site('acme', 'shop'), '/api/v1/public/acme/sites/shop'],
    [API_ENDPOINTS.sites.product('s1', 'p1'), '/api/v1/sites/s1/products/p1'],
    [API_ENDPOINTS.sites.collection('s1', 'c1'), '/api/v1/sites/s1/collections/c1'],
    [API_ENDPOINTS.sites.collectionsPreview('s1'), '/api/v1/sites/s1/collections/preview'],
    [API_ENDPOINTS.activityLog.list, '/api/v1/activity-log'],
    [API_ENDPOINTS.workspaces.availability, '/api/v1/workspaces/availability'],
    [API_ENDPOINTS.workspaces.logoUploadUrl('w1'), '/api/v1/workspaces/w1/logo/upload-url'],
    [API_ENDPOINTS.locations.transfers, '/api/v1/locations/transfers'],
    [API_ENDPOINTS.locations.primary('l1'), '/api/v1/locations/l1/primary'],
    [API_ENDPOINTS.members.invitationResend('w1', 'i1'), '/api/v1/workspaces/w1/invitations/i1/resend'],
  ])('%s', (path, expected) => {
    expect(path).toBe(expected);
  });

  it.each<[string, string[]]>([
    ['/api/v1/products/P/images', ['products.images', 'images.confirm', 'images.deleteAll']],
    ['/api/v1/products/P/upload-url', ['products.uploadUrl', 'images.uploadUrl']],
    ['/api/v1/users/me', ['users.me', 'users.updateMe']],
    ['/api/v1/workspaces/P/members', ['users.workspaceMembers', 'members.list', 'members.add']],
  ])('%s is shared by %s', (path, names) => {
    const matching = all.filter(([, entry]) => (typeof entry === 'string' ? entry : entry('P')) === path).map(([name]) => name);
    expect(matching).toEqual(names);
  });
});
