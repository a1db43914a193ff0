import type { ComponentType } from 'react';
import type { SuiteSection } from '../../core/suite/SuiteSection';
import { InventorySection } from '../../features/inventory/section/InventorySection';
import { SectionNotAvailable } from './SectionNotAvailable';
import type { SectionViewProps } from './SectionViewProps';

function InventoryView({ intent, onIntentHandled }: SectionViewProps) {
  return <InventorySection intent={intent} onIntentHandled={onIntentHandled} />;
}

function NotAvailableView({ section }: SectionViewProps) {
  return <SectionNotAvailable section={section} />;
}

/** The component each section id mounts, with the properties that section takes. */
export const SECTION_VIEWS: Readonly<Record<SuiteSection, ComponentType<SectionViewProps>>> = {
  dashboard: NotAvailableView,
  inventory: InventoryView,
  transit: NotAvailableView,
  invoices: NotAvailableView,
  customers: NotAvailableView,
  representatives: NotAvailableView,
  returns: NotAvailableView,
  waivers: NotAvailableView,
  statistics: NotAvailableView,
  accounting: NotAvailableView,
  audit: NotAvailableView,
};
