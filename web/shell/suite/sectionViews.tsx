import type { ComponentType } from 'react';
import { lazyComponent } from '../../core/lazy/lazyComponent';
import { useBusiness } from '../../core/session/useBusiness';
import type { SuiteSection } from '../../core/suite/SuiteSection';
import { loadAuditSection } from '../../features/audits';
import { loadDashboardSection } from '../../features/dashboard';
import { loadStatisticsSection } from '../../features/statistics';
import type { SectionViewProps } from './SectionViewProps';

// Each built section is its own chunk, fetched when it is first opened or when the suite is first idle.
const prefetches: Array<() => Promise<unknown>> = [];

function sectionCode<Props extends object>(load: () => Promise<ComponentType<Props>>): ComponentType<Props> {
  const { Component, prefetch } = lazyComponent(load);
  prefetches.push(prefetch);
  return Component;
}

const DashboardSection = sectionCode(loadDashboardSection);

function DashboardView({ onNavigate }: SectionViewProps) {
  return <DashboardSection onNavigate={onNavigate} userName={useBusiness().name} />;
}

const InventoryWithTransit = sectionCode(() => import('./InventoryWithTransit').then((module) => module.InventoryWithTransit));

const WaiversSection = sectionCode(() =>
  import('../../features/waivers/section/WaiversSection').then((module) => module.WaiversSection),
);

function WaiversView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <WaiversSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const InvoicesWithLinks = sectionCode(() => import('./InvoicesWithLinks').then((module) => module.InvoicesWithLinks));

function InvoicesView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <InvoicesWithLinks intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const CustomersSection = sectionCode(() =>
  import('../../features/customers/section/CustomersSection').then((module) => module.CustomersSection),
);

function CustomersView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  const onCreateInvoice = (customerId: string) => onNavigate('invoices', { section: 'invoices', action: 'new-invoice', customerId });
  return <CustomersSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} onCreateInvoice={onCreateInvoice} />;
}

const ReturnsSection = sectionCode(() =>
  import('../../features/returns/section/ReturnsSection').then((module) => module.ReturnsSection),
);

function ReturnsView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <ReturnsSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const RepresentativesSection = sectionCode(() =>
  import('../../features/representatives/section/RepresentativesSection').then((module) => module.RepresentativesSection),
);

function RepresentativesView({ intent, onIntentHandled, onNavigate }: SectionViewProps) {
  return <RepresentativesSection intent={intent} onIntentHandled={onIntentHandled} onNavigate={onNavigate} />;
}

const TransitSection = sectionCode(() =>
  import('../../features/transit/section/TransitSection').then((module) => module.TransitSection),
);

function TransitView({ intent, onIntentHandled }: SectionViewProps) {
  return <TransitSection intent={intent} onIntentHandled={onIntentHandled} />;
}

function InventoryView({ intent, onIntentHandled }: SectionViewProps) {
  return <InventoryWithTransit intent={intent} onIntentHandled={onIntentHandled} />;
}

const AuditSection = sectionCode(loadAuditSection);

function AuditView({ onNavigate }: SectionViewProps) {
  return <AuditSection onNavigate={onNavigate} />;
}

const AccountingSection = sectionCode(() =>
  import('../../features/accounting/section/AccountingSection').then((module) => module.AccountingSection),
);

function AccountingView({ onNavigate }: SectionViewProps) {
  return <AccountingSection onNavigate={onNavigate} />;
}

const StatisticsSection = sectionCode(loadStatisticsSection);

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

/** Every section's code: a section whose code is in opens at once, where one still fetched leaves its frame blank until it comes. */
export function prefetchSectionViews(): Promise<unknown> {
  return Promise.all(prefetches.map((prefetch) => prefetch()));
}
