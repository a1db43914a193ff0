/** What the page itself shows in its error box: a text of the dictionary, or a provider's own message. */
export type PageMessage = { key: string } | { providerMessage: string };
