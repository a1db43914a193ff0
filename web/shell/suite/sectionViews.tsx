import type { ComponentType } from 'react';
import { lazyComponent } from '../../core/lazy/lazyComponent';
import { useBusiness } from '../../core/session/useBusiness';
import type { SuiteSection } from '../../core/suite/SuiteSection';
import { loadAuditSection } from '../../features/audits';
import { loadDashboardSection } from '../../features/dashboard';
import { loadStatisticsSection } from '../../features/statistics';
import type { SectionViewProps } from './SectionViewProps';

// Each built section is its own chunk, fetched when it is first opened.
const { Component: DashboardSection } = lazyComponent(loadDashboardSection);

function DashboardView({ onNavigate }: SectionViewProps) {
  return <DashboardSection onNavigate={onNavigate} userName={useBusiness().name} />;
}

const { Component: InventoryWithTransit } = lazyComponent(() => import('./InventoryWithTransit').then((module) => module.InventoryWithTransit));

const { Component: WaiversSection } = lazyComponent(() =>
  import('../../features/waivers/section/WaiversSection').then((module) => module.WaiversSection),
);

function WaiversView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <WaiversSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const { Component: InvoicesWithLinks } = lazyComponent(() => import('./InvoicesWithLinks').then((module) => module.InvoicesWithLinks));

function InvoicesView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <InvoicesWithLinks intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const { Component: CustomersSection } = lazyComponent(() =>
  import('../../features/customers/section/CustomersSection').then((module) => module.CustomersSection),
);

function CustomersView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  const onCreateInvoice = (customerId: string) => onNavigate('invoices', { section: 'invoices', action: 'new-invoice', customerId });
  return <CustomersSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} onCreateInvoice={onCreateInvoice} />;
}

const { Component: ReturnsSection } = lazyComponent(() =>
  import('../../features/returns/section/ReturnsSection').then((module) => module.ReturnsSection),
);

function ReturnsView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <ReturnsSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const { Component: RepresentativesSection } = lazyComponent(() =>
  import('../../features/representatives/section/RepresentativesSection').then((module) => module.RepresentativesSection),
);

function RepresentativesView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <RepresentativesSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const { Component: TransitSection } = lazyComponent(() =>
  import('../../features/transit/section/TransitSection').then((module) => module.TransitSection),
);

function TransitView({ intent, onIntentHandled }: SectionViewProps) {
  return <TransitSection intent={intent} onIntentHandled={onIntentHandled} />;
}

function InventoryView({ intent, onIntentHandled }: SectionViewProps) {
  return <InventoryWithTransit intent={intent} onIntentHandled={onIntentHandled} />;
}

const { Component: AuditSection } = lazyComponent(loadAuditSection);

function AuditView({ onNavigate }: SectionViewProps) {
  return <AuditSection onNavigate={onNavigate} />;
}

const { Component: AccountingSection } = lazyComponent(() =>
  import('../../features/accounting/section/AccountingSection').then((module) => module.AccountingSection),
);

function AccountingView({ onNavigate }: SectionViewProps) {
  return <AccountingSection onNavigate={onNavigate} />;
}

const { Component: StatisticsSection } = lazyComponent(loadStatisticsSection);

function StatisticsView({ onNavigate }: SectionViewProps) {
  return <StatisticsSection onNavigate={onNavigate} />;
}

/** The component each section id mounts, with the properties that section takes. */
export const SECTION_VIEWS: Readonly<Record<SuiteSection, ComponentType<SectionViewProps>>> = {
  dashboard: DashboardView,
  inventory: InventoryView,
  transit: TransitView,
  invoices: InvoicesView,
  customers: CustomersView,
  representatives: RepresentativesView,
  returns: ReturnsView,
  waivers: WaiversView,
  statistics: StatisticsView,
  accounting: AccountingView,
  audit: AuditView,
};
