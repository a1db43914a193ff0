import type { CallToAction, NavItem, StorefrontLinkTarget } from '../../storefront/model/links';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { StorefrontSection } from '../../storefront/model/sections';
import { ABSOLUTE_URL_PATTERN, DESIGN_LIMITS, HEX_COLOR_PATTERN, LINK_URL_PATTERN, PAGE_SLUG_PATTERN, RESERVED_PAGE_SLUGS } from './designLimits';
import { COLOR_OVERRIDE_KEYS, type DesignIssue, type DesignIssueTab, type EditableDesign } from './editableDesign';

/** Where an issue is reported: its tab and, on a page or section, their ids. */
type IssuePlace = Omit<DesignIssue, 'message'>;
type Report = (message: string) => void;

const reporter =
  (issues: DesignIssue[], place: IssuePlace): Report =>
  (message) =>
    issues.push({ ...place, message });

const isBlank = (text: string | null | undefined) => !text?.trim();

/** The problem of an image address named `name`, or null: an empty one is none, any other must be absolute http(s). */
export function imageUrlProblem(url: string | null | undefined, name: string): string | null {
  const trimmed = url?.trim() ?? '';
  return trimmed && !ABSOLUTE_URL_PATTERN.test(trimmed) ? `${name}: must be an absolute http(s) URL.` : null;
}

export function validateImageUrl(url: string | null | undefined, name: string, report: Report): void {
  const problem = imageUrlProblem(url, name);
  if (problem) report(problem);
}

export function validateLink(link: StorefrontLinkTarget, name: string, pages: readonly StorefrontContentPage[], report: Report): void {
  const target = link.target?.trim() ?? '';
  switch (link.type) {
    case 'page':
      if (!target) report(`${name}: choose a page.`);
      else if (!pages.some((page) => page.kind === 'standard' && page.slug.trim() === target)) report(`${name}: points to a page that doesn't exist.`);
      return;
    case 'category':
      if (!target) report(`${name}: choose a category.`);
      return;
    case 'collection':
      if (!target) report(`${name}: choose a collection.`);
      return;
    case 'url':
      if (!LINK_URL_PATTERN.test(target)) report(`${name}: the URL must start with http(s)://, mailto: or tel:.`);
      return;
    case 'home':
    case 'search':
      return;
  }
}

export function validateButton(button: CallToAction | null, where: string, pages: readonly StorefrontContentPage[], report: Report): void {
  if (!button) return;
  const label = button.label.trim();
  if (!label) report(`${where}: the button needs a label.`);
  else if (label.length > DESIGN_LIMITS.label) report(`${where}: button labels are at most ${DESIGN_LIMITS.label} characters.`);
  validateLink(button.link, `${where} button`, pages, report);
}

export function validateSection(section: StorefrontSection, page: StorefrontContentPage, pages: readonly StorefrontContentPage[], report: Report): void {
  const where = `${page.title} › ${section.type.replace(/_/g, ' ')}`;
  switch (section.type) {
    case 'hero':
      if (isBlank(section.title)) report(`${where}: a headline is required.`);
      validateImageUrl(section.image_url, `${where} image`, report);
      validateButton(section.primary_cta, where, pages, report);
      validateButton(section.secondary_cta, where, pages, report);
      return;
    case 'featured_collections':
      if (section.category_ids.length > DESIGN_LIMITS.collections) report(`${where}: pick at most ${DESIGN_LIMITS.collections} categories.`);
      return;
    case 'featured_products':
      if (section.source === 'category' && isBlank(section.category_id)) report(`${where}: choose the category to show.`);
      if (section.source === 'collection' && isBlank(section.collection_slug)) report(`${where}: choose the collection to show.`);
      return;
    case 'banner':
      if (isBlank(section.title)) report(`${where}: a title is required.`);
      validateImageUrl(section.image_url, `${where} image`, report);
      validateButton(section.cta, where, pages, report);
      return;
    case 'testimonials':
      if (section.items.length === 0) report(`${where}: add at least one quote.`);
      if (section.items.length > DESIGN_LIMITS.testimonials) report(`${where}: at most ${DESIGN_LIMITS.testimonials} quotes.`);
      section.items.forEach((item, index) => {
        const n = index + 1;
        if (isBlank(item.quote) || isBlank(item.author)) report(`${where}: quote ${n} needs text and an author.`);
        validateImageUrl(item.avatar_url, `${where} quote ${n} photo`, report);
      });
      return;
    case 'rich_text':
      if (isBlank(section.body)) report(`${where}: the text is empty.`);
      if (section.body.length > DESIGN_LIMITS.richTextChars) report(`${where}: text is longer than ${DESIGN_LIMITS.richTextChars} characters.`);
      return;
    case 'contact':
      return;
  }
}

function validatePage(page: StorefrontContentPage, pages: readonly StorefrontContentPage[], issues: DesignIssue[]): string | null {
  const report = reporter(issues, { tab: 'pages', pageId: page.id });
  const title = page.title.trim();
  if (!title) report('Every page needs a title.');
  else if (title.length > DESIGN_LIMITS.shortTitle) report(`${page.title}: titles are at most ${DESIGN_LIMITS.shortTitle} characters.`);
  let slug: string | null = null;
  if (page.kind === 'standard') {
    slug = page.slug.trim();
    if (!PAGE_SLUG_PATTERN.test(slug)) report(`${title ? page.title : 'Page'}: the address must be lowercase letters, digits and hyphens.`);
    else if (RESERVED_PAGE_SLUGS.has(slug)) report(`${page.title}: "/${slug}" is reserved by the storefront.`);
  }
  if (page.sections.length > DESIGN_LIMITS.sectionsPerPage) report(`${page.title}: at most ${DESIGN_LIMITS.sectionsPerPage} sections per page.`);
  for (const section of page.sections) validateSection(section, page, pages, reporter(issues, { tab: 'pages', pageId: page.id, sectionId: section.id }));
  return slug;
}

function validatePages(pages: readonly StorefrontContentPage[], issues: DesignIssue[]): void {
  const report = reporter(issues, { tab: 'pages' });
  if (pages.length > DESIGN_LIMITS.pages) report(`A site may have at most ${DESIGN_LIMITS.pages} pages.`);
  if (pages.filter((page) => page.kind === 'home').length > 1) report('Only one home page is allowed.');
  const slugCounts = new Map<string, number>();
  for (const page of pages) {
    const slug = validatePage(page, pages, issues);
    if (slug !== null) slugCounts.set(slug, (slugCounts.get(slug) ?? 0) + 1);
  }
  // A Map keeps the order of first appearance.
  for (const [slug, count] of slugCounts) if (count > 1) report(`Two pages share the address "/${slug}".`);
}

const linkName = (base: string, label: string) => (label ? `${base} (${label})` : base);

function validateNavItem(item: NavItem, name: string, pages: readonly StorefrontContentPage[], report: Report): void {
  if (!item.label.trim()) report(`${name}: needs a label.`);
  validateLink(item.link, name, pages, report);
}

function validateNavigation(design: EditableDesign, issues: DesignIssue[]): void {
  const report = reporter(issues, { tab: 'navigation' });
  const { header, footer } = design.navigation;
  if (header.length > DESIGN_LIMITS.headerItems) report(`The header holds at most ${DESIGN_LIMITS.headerItems} links.`);
  header.forEach((item, index) => validateNavItem(item, linkName(`Header link ${index + 1}`, item.label), design.pages, report));
  if (footer.length > DESIGN_LIMITS.footerGroups) report(`The footer holds at most ${DESIGN_LIMITS.footerGroups} groups.`);
  footer.forEach((column, index) => {
    const title = column.title.trim();
    const name = title || `Footer group ${index + 1}`;
    if (!title) report(`${name}: needs a title.`);
    if (column.items.length > DESIGN_LIMITS.footerItems) report(`${name}: at most ${DESIGN_LIMITS.footerItems} links per group.`);
    column.items.forEach((item, at) => validateNavItem(item, linkName(`${name} › link ${at + 1}`, item.label), design.pages, report));
  });
}

function validateBrand(design: EditableDesign, issues: DesignIssue[]): void {
  const report = reporter(issues, { tab: 'brand' });
  const { theme } = design;
  if (!HEX_COLOR_PATTERN.test(theme.primary)) report('Primary color must be a hex value like #16875e.');
  for (const key of COLOR_OVERRIDE_KEYS) {
    const color = theme.colors[key];
    if (color !== null && !HEX_COLOR_PATTERN.test(color)) report(`${key} color must be a hex value.`);
  }
  validateImageUrl(theme.faviconUrl, 'Favicon', report);
  validateImageUrl(design.logoUrl, 'Logo', report);
}

/** What stops the working copy from being saved, in a fixed order; empty when it may be saved. */
export function validateSiteDesign(design: EditableDesign): DesignIssue[] {
  const issues: DesignIssue[] = [];
  validateBrand(design, issues);
  validatePages(design.pages, issues);
  validateNavigation(design, issues);
  return issues;
}

/** How many issues each tab holds. */
export function issueCountsByTab(issues: readonly DesignIssue[]): Record<DesignIssueTab, number> {
  const counts: Record<DesignIssueTab, number> = { brand: 0, pages: 0, navigation: 0 };
  for (const issue of issues) counts[issue.tab] += 1;
  return counts;
}
