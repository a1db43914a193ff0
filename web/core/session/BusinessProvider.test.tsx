import { render, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import type { AccountSummary } from '../account/AccountSummary';
import { getDocumentBrand } from '../branding/documentBrandState';
import { currentLanguage, setModuleLanguage } from '../i18n/moduleLanguage';
import { ApiSessionProvider } from './ApiSessionContext';
import { BusinessProvider } from './BusinessProvider';
import { DEMO_USER } from './demoUser';
import { StoreProvider } from './StoreProvider';
import { useBusiness } from './useBusiness';
import { useBusinessName } from './useBusinessName';

const account = (fields: Partial<AccountSummary>): AccountSummary => ({ name: 'Olivia Owner', role: 'Owner', onLogout: async () => {}, ...fields });
const BRAND = { name: 'Harbor Goods LLC', details: ['12 Wharf Street'] };

beforeEach(() => setModuleLanguage('en'));

describe('BusinessProvider and the document brand', () => {
  it.each<{ title: string; fields: Partial<AccountSummary>; brand: unknown }>([
    { title: "the account's own brand", fields: { brand: BRAND, businessName: 'Other' }, brand: BRAND },
    { title: 'a brand made of the trimmed business name', fields: { businessName: '  Harbor Goods  ' }, brand: { name: 'Harbor Goods', details: [] } },
    { title: 'nothing for a blank business name', fields: { businessName: '   ' }, brand: undefined },
  ])('sets $title while mounted and clears it on unmount', ({ fields, brand }) => {
    const view = render(<BusinessProvider value={account(fields)}>x</BusinessProvider>);
    expect(getDocumentBrand()).toEqual(brand);
    view.unmount();
    expect(getDocumentBrand()).toBeUndefined();
  });

  it('follows a change of brand and of language', () => {
    const view = render(<BusinessProvider value={account({ brand: BRAND, language: 'es' })}>x</BusinessProvider>);
    expect(currentLanguage()).toBe('es');
    view.rerender(<BusinessProvider value={account({ businessName: 'Northwind' })}>x</BusinessProvider>);
    expect(getDocumentBrand()).toEqual({ name: 'Northwind', details: [] });
    expect(currentLanguage()).toBe('es');
  });
});

describe('useBusiness and useBusinessName', () => {
  function renderWith(value: AccountSummary | null) {
    const wrapper = ({ children }: { children: ReactNode }) => (
      <ApiSessionProvider value={null}>
        <BusinessProvider value={value}>
          <StoreProvider>{children}</StoreProvider>
        </BusinessProvider>
      </ApiSessionProvider>
    );
    return renderHook(() => ({ account: useBusiness(), name: useBusinessName() }), { wrapper }).result.current;
  }

  it.each<{ title: string; value: AccountSummary | null; name: string }>([
    { title: 'the trimmed business name', value: account({ businessName: ' Harbor Goods ' }), name: 'Harbor Goods' },
    { title: "a blank business name gives the store's name", value: account({ businessName: ' ' }), name: 'Main Store' },
    { title: "no account gives the store's name", value: null, name: 'Main Store' },
  ])('$title', ({ value, name }) => {
    const current = renderWith(value);
    expect(current.name).toBe(name);
    expect(current.account).toBe(value ?? DEMO_USER);
  });

  it('the demo user is a two-word name with the administrator role and no handlers', () => {
    expect(DEMO_USER.name.split(' ')).toHaveLength(2);
    expect(DEMO_USER).toEqual({ name: DEMO_USER.name, role: 'Administrator' });
  });
});
