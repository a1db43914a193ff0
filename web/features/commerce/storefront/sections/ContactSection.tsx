import { Mail } from 'lucide-react';
import { useStorefront } from '../app/StorefrontContext';
import type { ContactSection as ContactFields } from '../model/sections';
import { mailtoHref, telHref } from '../views/contactLinks';

export function ContactSection({ section }: { section: ContactFields }) {
  const { site } = useStorefront();
  const { contactEmail: email, contactPhone: phone, contactAddress: address } = site;
  const details = [
    section.show_email && email && { label: 'Email', value: <a href={mailtoHref(email)}>{email}</a> },
    section.show_phone && phone && { label: 'Phone', value: <a href={telHref(phone)}>{phone}</a> },
    section.show_address && address && { label: 'Address', value: <span>{address}</span> },
  ].filter((detail) => !!detail);
  return (
    <section className="sf-contact">
      <div className="sf-contact-copy">
        <h2>{section.title || 'Get in touch'}</h2>
        {section.text && <p>{section.text}</p>}
        {email && (
          <a href={mailtoHref(email)} className="sf-button">
            <Mail size={16} aria-hidden="true" />
            Email us
          </a>
        )}
      </div>
      {details.length > 0 && (
        <dl className="sf-contact-details">
          {details.map((detail) => (
            <div key={detail.label}>
              <dt>{detail.label}</dt>
              <dd>{detail.value}</dd>
            </div>
          ))}
        </dl>
      )}
    </section>
  );
}
