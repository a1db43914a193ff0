import { Globe, MapPin, Users } from 'lucide-react';
import { useState } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoneyCompact } from '../format/crmMoney';
import { CrmOwnerChip } from '../view/CrmAvatar';
import { CrmEmptyState } from '../view/CrmEmptyState';
import { CrmFilterBar, CrmSearchField, CrmSelect } from '../view/CrmFilterControls';
import { CrmPageHeading } from '../view/CrmPageHeading';
import { COMPANY_SORTS, contactCountText, industries, shownCompanies, type CompanySort } from './listRules';

export function CrmCompaniesPage({ nav }: { nav: CrmNav }) {
  const crm = useCrm();
  const [search, setSearch] = useState('');
  const [industry, setIndustry] = useState('All industries');
  const [sort, setSort] = useState<CompanySort>('Highest open value');
  const shown = shownCompanies(crm.companies, crm.contacts, crm.deals, { search, industry, sort });

  return (
    <div className="crm-page">
      <CrmPageHeading
        eyebrow="Relationships"
        title="Companies"
        description="Accounts with their people, open opportunities and revenue."
        actions={
          <button type="button" className="crm-button is-primary" onClick={() => nav.create('company')}>
            New company
          </button>
        }
      />
      <CrmFilterBar>
        <CrmSearchField value={search} onChange={setSearch} placeholder="Search name, city or industry" />
        <CrmSelect label="Industry" value={industry} onChange={setIndustry} options={['All industries', ...industries(crm.companies)]} />
        <CrmSelect label="Sort" value={sort} onChange={(value) => setSort(value as CompanySort)} options={COMPANY_SORTS} />
        <button
          type="button"
          className="crm-button"
          onClick={() => {
            setSearch('');
            setIndustry('All industries');
            setSort('Highest open value');
          }}
        >
          Clear filters
        </button>
        <span className="crm-count-pill">{shown.length} companies</span>
      </CrmFilterBar>
      {shown.length === 0 ? (
        <CrmEmptyState title="No companies found" text="Try another search or industry." />
      ) : (
        <div className="crm-company-grid">
          {shown.map(({ company, contacts, openValue, wonValue }) => (
            <article
              key={company.id}
              className="crm-company-card"
              tabIndex={0}
              aria-label={company.name}
              onClick={() => nav.openCompany(company.id)}
              onKeyDown={(event) => {
                if (event.key === 'Enter') nav.openCompany(company.id);
              }}
            >
              <header>
                <span className="crm-company-tile" aria-hidden="true">
                  {company.name.charAt(0)}
                </span>
                <span className="crm-record-text">
                  <strong>{company.name}</strong>
                  <small>{company.industry}</small>
                </span>
              </header>
              <p>
                <MapPin size={13} aria-hidden="true" />
                {company.city}
              </p>
              <p>
                <Globe size={13} aria-hidden="true" />
                {company.website}
              </p>
              <p>
                <Users size={13} aria-hidden="true" />
                {contactCountText(contacts)} · {company.employees} employees
              </p>
              <div className="crm-company-figures">
                <span>
                  <small>Open pipeline</small>
                  <strong>{crmMoneyCompact(openValue)}</strong>
                </span>
                <span>
                  <small>Won</small>
                  <strong>{crmMoneyCompact(wonValue)}</strong>
                </span>
              </div>
              <footer>
                <CrmOwnerChip owner={crm.owner(company.ownerId)} />
              </footer>
            </article>
          ))}
        </div>
      )}
    </div>
  );
}
