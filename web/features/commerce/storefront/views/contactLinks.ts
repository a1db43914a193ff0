/** A tel: address dials the digits; the text shown keeps the spaces as entered. */
export const telHref = (phone: string) => `tel:${phone.replace(/\s+/g, '')}`;

export const mailtoHref = (email: string, subject?: string) =>
  `mailto:${email}${subject ? `?subject=${encodeURIComponent(subject)}` : ''}`;
