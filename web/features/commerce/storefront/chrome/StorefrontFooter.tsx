import type { CSSProperties, ReactNode } from 'react';
import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';
import { legalPageTitle, publishedLegalKeys } from '../model/legalPages';
import type { StorefrontRoute } from '../model/routes';
import { mailtoHref, telHref } from '../views/contactLinks';
import { NavEntry } from './NavEntry';
import '../../../../styles/commerce/storefrontChrome.css';

interface FooterColumnView {
  title: string;
  entries: ReactNode[];
}

const linkEntry = (key: string, to: StorefrontRoute, label: string) => (
  <StorefrontLink key={key} to={to}>
    {label}
  </StorefrontLink>
);

/** The configured footer columns, else Shop and Information; legal pages always have a place. */
function useFooterColumns(): FooterColumnView[] {
  const { site, navigation, categories, pages } = useStorefront();
  const legal = publishedLegalKeys(site.legalPages).map((key) => linkEntry(`legal-${key}`, { name: 'legal', key }, legalPageTitle(key)));
  if (navigation.footer.length > 0) {
    const configured = navigation.footer.map((column) => ({
      title: column.title,
      entries: column.items.map((item, index) => <NavEntry key={index} item={item} />),
    }));
    return legal.length > 0 ? [...configured, { title: 'Legal', entries: legal }] : configured;
  }
  const shop = categories.map((category) => linkEntry(category.id, { name: 'category', id: category.id }, category.name));
  const information = pages
    .filter((page) => page.kind === 'standard')
    .map((page) => linkEntry(`page-${page.id}`, { name: 'page', slug: page.slug }, page.title));
  return [
    { title: 'Shop', entries: shop },
    { title: 'Information', entries: [...information, ...legal] },
  ];
}

function ContactColumn() {
  const { site } = useStorefront();
  const { contactEmail: email, contactPhone: phone, contactAddress: address } = site;
  return (
    <div className="sf-footer-column">
      <h2>Contact</h2>
      {email || phone || address ? (
        <ul>
          {email && (
            <li>
              <a href={mailtoHref(email)}>{email}</a>
            </li>
          )}
          {phone && (
            <li>
              <a href={telHref(phone)}>{phone}</a>
            </li>
          )}
          {address && <li className="sf-footer-address">{address}</li>}
        </ul>
      ) : (
        <p className="sf-footer-empty">Contact details not published.</p>
      )}
    </div>
  );
}

/** The shop's name and price line, its link columns and its contact details. */
export function StorefrontFooter() {
  const { site } = useStorefront();
  const columns = useFooterColumns();
  // After the shop's own column: the link columns and Contact.
  const style = { '--sf-footer-columns': columns.length + 1 } as CSSProperties;
  return (
    <footer className="sf-footer">
      <div className="sf-container sf-footer-grid" style={style}>
        <div className="sf-footer-about">
          <strong className="sf-footer-name">{site.name}</strong>
          <p>{`Prices in ${site.currency} · ${site.locale}`}</p>
        </div>
        {columns.map((column, index) => (
          <div key={index} className="sf-footer-column">
            <h2>{column.title}</h2>
            {column.entries.length > 0 ? (
              <ul>
                {column.entries.map((entry, at) => (
                  <li key={at}>{entry}</li>
                ))}
              </ul>
            ) : (
              <p className="sf-footer-empty">Nothing here yet.</p>
            )}
          </div>
        ))}
        <ContactColumn />
      </div>
    </footer>
  );
}
