import { useEffect, type ReactNode } from 'react';
import type { AccountSummary } from '../account/AccountSummary';
import { setDocumentBrand } from '../branding/documentBrandState';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { BusinessContext } from './businessContextValue';

/** The signed-in account for the suite: its language drives the suite's texts, its brand heads the documents. */
export function BusinessProvider({ value, children }: { value: AccountSummary | null | undefined; children: ReactNode }) {
  const account = value ?? null;
  const language = account?.language;
  const brand = account?.brand;
  const businessName = account?.businessName?.trim() ?? '';

  useEffect(() => {
    if (language) setModuleLanguage(language);
  }, [language]);

  useEffect(() => {
    setDocumentBrand(brand ?? (businessName ? { name: businessName, details: [] } : undefined));
    return () => setDocumentBrand(undefined);
  }, [brand, businessName]);

  return <BusinessContext.Provider value={account}>{children}</BusinessContext.Provider>;
}
