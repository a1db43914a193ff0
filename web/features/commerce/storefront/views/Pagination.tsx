import { ChevronLeft, ChevronRight } from 'lucide-react';
import { NumberedPager, type NumberedPagerLook } from '../../../../core/section/NumberedPager';
import { pageCount } from './pageCount';

interface PaginationProps {
  page: number;
  pageSize: number;
  total: number;
  onChange(page: number): void;
}

const TEXTS = { label: 'Pagination', previous: 'Previous page', next: 'Next page', page: String };

const LOOK: NumberedPagerLook = {
  nav: 'sf-pagination',
  button: 'sf-page-button',
  gap: 'sf-page-gap',
  arrows: { previous: <ChevronLeft size={16} aria-hidden="true" />, next: <ChevronRight size={16} aria-hidden="true" /> },
};

/** The kit's numbered pager in the storefront's look; any page left out, even one alone, is a gap. */
export function Pagination({ page, pageSize, total, onChange }: PaginationProps) {
  return <NumberedPager page={page} pageCount={pageCount(total, pageSize)} texts={TEXTS} look={LOOK} fillLoneGap={false} onPage={onChange} />;
}
