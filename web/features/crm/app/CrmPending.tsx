import { CrmEmptyState } from '../view/CrmEmptyState';

// A stand-in for the section pages that come later.
export function CrmPendingPage({ title }: { title: string }) {
  return <CrmEmptyState title={title} text="This page is not available yet." />;
}
