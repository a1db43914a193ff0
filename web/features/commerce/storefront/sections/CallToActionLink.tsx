import { ArrowRight } from 'lucide-react';
import { StorefrontTargetLink } from '../app/StorefrontTargetLink';
import type { CallToAction } from '../model/links';

/** A section's button: its label and an arrow, wherever its link leads. */
export function CallToActionLink({ action, className = 'sf-button' }: { action: CallToAction; className?: string }) {
  return (
    <StorefrontTargetLink link={action.link} className={className}>
      {action.label}
      <ArrowRight size={16} aria-hidden="true" />
    </StorefrontTargetLink>
  );
}
